#pragma once
// Saying a Turkish form aloud: the Turkish voice makes the sound on a worker thread and the
// default audio output plays it from memory. One speaker serves every window, so a new form
// stops the one still playing.

#include "speech/syllables.h"

#include <QAudioDevice>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <QToolButton>

#include <vector>

class QAudioSink;
class QBuffer;
class QUrl;

class TSpeaker : public QObject {
    Q_OBJECT
public:
    explicit TSpeaker(QObject *Parent = nullptr);
    ~TSpeaker() override;

    // The speaker of the program, made on first use as a child of the application.
    static TSpeaker &Shared();

    // The interface texts of the messages and tooltips.
    void SetTexts(const QStringList &Texts);
    QString Text(const char *Key) const;

    // The output to play on; the system's default unless set. A null device is no output.
    void SetDevice(const QAudioDevice &Device);

    // Says Form (plain text as the window shows it, e.g. "geliyor musun"); Slow: syllable by
    // syllable. Returns at once: the sound is made on a worker thread and then played.
    void Say(const QString &Form, bool Slow);
    // Stops what is playing and drops a sound still being made.
    void Stop();

signals:
    // Why there is no sound, once for each reason (no output device, the voice failing).
    void Problem(const QString &Message);

private:
    void Play(int Request, const QByteArray &Pcm, int SampleRate);
    void Report(const QString &Message);

    QStringList FTexts;
    QAudioDevice FDevice;
    bool FDeviceSet = false;
    int FRequest = 0; // the number of the latest Say; older sounds are dropped
    QAudioSink *FSink = nullptr;
    QBuffer *FBuffer = nullptr;
    QSet<QString> FReported;
};

// A speaker button: a click says its form, Shift+click or the context menu's "Say slowly"
// syllable by syllable. Hidden while it has no form.
class TSpeakerButton : public QToolButton {
    Q_OBJECT
public:
    explicit TSpeakerButton(QWidget *Parent = nullptr);
    void SetForm(const QString &Form);
    const QString &Form() const { return FForm; }

private:
    QString FForm;
};

// The form a speaker link (Present::SpeakerHref) says, or an empty text for another link.
QString SpokenForm(const QUrl &Link);

// The words of Syllables as plain text, "geliyor musun".
QString SpokenText(const std::vector<Speech::TWord> &Syllables);
