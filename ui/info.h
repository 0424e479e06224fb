#pragma once
// The help text about Turkish verb conjugation. The window itself is never shown: its panel
// InfoPanel is placed over the main window's client area while the help is shown.

#include <QStringList>
#include <QWidget>

class QPushButton;
class TRichView;

class TInfoForm : public QWidget {
    Q_OBJECT
public:
    explicit TInfoForm(QWidget *Parent = nullptr);

    // Loads the help document of language Index (from InfoPath when it is not empty, else
    // the built-in document 100 + Index). Text between "{{" and "}}" keeps the document's
    // fonts; all other text gets FontName. The markers are removed.
    void LoadHelp(int Index, const QString &FontName, const QStringList &Texts,
                  const QString &InfoPath = {});

    QWidget *InfoPanel = nullptr;
    TRichView *re1 = nullptr;
    QWidget *Panel2 = nullptr;
    QPushButton *btnOk = nullptr;

signals:
    // The OK button hid the panel; the main window gives back its controls.
    void HelpHidden();

public slots:
    void btnOkClick();
};
