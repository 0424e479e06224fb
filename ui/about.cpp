/*
 * Builds the fixed-size about dialog by hand: the splash picture (or a plain blue fill), a
 * read-only credits box loaded from the :/credits.txt resource, an underlined homepage label, six
 * flag images and an OK button, all at absolute coordinates. An event filter makes the homepage
 * label clickable and opens its text as a URL. TranslateCaptions relabels only the OK button, and
 * event() shifts the dialog while it is active.
 */
#include "about.h"

#include "markuptext.h"
#include "splash.h"

#include <QDesktopServices>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUrl>

TAboutForm::TAboutForm(const TSplashScreen *Splash, QWidget *Parent)
    : QDialog(Parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("AboutForm"));
    QFont F(QStringLiteral("MS Sans Serif"));
    F.setPixelSize(16);
    F.setBold(true);
    setFont(F);
    setFixedSize(570, 446);

    // A missing splash and a null picture both fall back to a 540×200 fill, so the geometry below
    // never depends on a loaded image.
    QPixmap Picture = Splash ? Splash->Picture() : QPixmap();
    if (Picture.isNull()) {
        Picture = QPixmap(540, 200);
        Picture.fill(QColor(0, 70, 140));
    }
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setScaledContents(true);
    Image1->setPixmap(Picture);
    // The picture is centred in the 570-pixel width and pulled 3 pixels left: (570 - 540) / 2 - 3
    // = 12. The memo and the TR flag take their positions from this label.
    Image1->setGeometry((width() - 540) / 2 - 3, 8, 540, 200);
    Image1->setToolTip(QStringLiteral("The blue sea of Bodrum"));

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setFocusPolicy(Qt::NoFocus);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setGeometry(Image1->x(), 214, 541, 145);
    QFont MemoFont = font();
    MemoFont.setPixelSize(13);
    Memo1->setFont(MemoFont);
    QPalette P = Memo1->palette();
    P.setColor(QPalette::Base, P.color(QPalette::Button));
    Memo1->setPalette(P);
    QFile Credits(QStringLiteral(":/credits.txt"));
    // If the credits resource cannot be opened, the memo stays empty rather than the dialog
    // failing.
    if (Credits.open(QIODevice::ReadOnly))
        Memo1->setPlainText(QString::fromUtf8(Credits.readAll()));

    // The label's text is the address itself, and HomepageLabelClick opens exactly that text, so
    // changing the text changes the link.
    HomepageLabel = new QLabel(QStringLiteral(TUBIRO_HOMEPAGE), this);
    HomepageLabel->setObjectName(QStringLiteral("HomepageLabel"));
    QFont LinkFont = font();
    LinkFont.setUnderline(true);
    HomepageLabel->setFont(LinkFont);
    QPalette LinkPalette = HomepageLabel->palette();
    LinkPalette.setColor(QPalette::WindowText, Qt::blue);
    HomepageLabel->setPalette(LinkPalette);
    HomepageLabel->setCursor(Qt::PointingHandCursor);
    HomepageLabel->setToolTip(QStringLiteral("Visit the Tubiro homepage"));
    HomepageLabel->setAlignment(Qt::AlignCenter);
    HomepageLabel->setGeometry(0, 362, width(), 22);
    // A QLabel has no click signal, so mouse releases on it are caught in eventFilter.
    HomepageLabel->installEventFilter(this);

    // Each flag is parented to the dialog, which owns and deletes it. The callers here ignore the
    // returned pointer.
    auto Flag = [this](const char *Name, const char *File, QRect Geometry) {
        auto *L = new QLabel(this);
        L->setObjectName(QLatin1String(Name));
        L->setScaledContents(true);
        L->setPixmap(QPixmap(QStringLiteral(":/pictures/") + QLatin1String(File)));
        L->setGeometry(Geometry);
        return L;
    };
    // The TR flag sits in the picture's lower-left corner, 8 pixels in from its left edge and 58
    // pixels up from its bottom; 200 is the picture's height.
    Flag("TR_Image", "about_tr.gif", QRect(Image1->x() + 8, Image1->y() + 200 - 58, 75, 50));
    // Five flags along the bottom edge, the OK button between the second and the third.
    const int Bottom = 390;
    Flag("UK_Image", "about_uk.gif", QRect(12, Bottom, 68, 50));
    Flag("SE_Image", "about_se.gif", QRect(99, Bottom, 68, 50));
    Flag("Image2", "about_nl.gif", QRect(318, Bottom, 68, 50));
    Flag("DE_Image", "about_de.gif", QRect(405, Bottom, 68, 50));
    Flag("FR_Image", "about_fr.gif", QRect(490, Bottom, 68, 50));

    btnOk = new QPushButton(QStringLiteral("OK"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setDefault(true);
    // At x 186 with width 113 (ending at 299), the button fits between the SE flag, which ends at
    // 167, and the NL flag, which starts at 318.
    btnOk->setGeometry(186, Bottom + 8, 113, 33);
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
}

void TAboutForm::TranslateCaptions(const QStringList &Texts) {
    // Only the button caption is translated, under the key btnOk; every other text stays as the
    // constructor set it.
    btnOk->setText(TextValue(Texts, QStringLiteral("btnOk")));
}

void TAboutForm::HomepageLabelClick() {
    QDesktopServices::openUrl(QUrl(HomepageLabel->text()));
}

bool TAboutForm::eventFilter(QObject *Watched, QEvent *Event) {
    // Only a left-button release on the label counts as a click. That event is consumed, so the
    // label gets nothing further from it.
    if (Watched == HomepageLabel && Event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(Event)->button() == Qt::LeftButton) {
        HomepageLabelClick();
        return true;
    }
    return QDialog::eventFilter(Watched, Event);
}

bool TAboutForm::event(QEvent *Event) {
    // FormActivate and FormDeactivate: the box steps 20 pixels down while active.
    if (Event->type() == QEvent::WindowActivate)
        move(x(), y() + 20);
    else if (Event->type() == QEvent::WindowDeactivate)
        move(x(), y() - 20);
    return QDialog::event(Event);
}
