/*
 * Says a Turkish form aloud. Say stops any sound, takes a new request number and runs Make on a
 * worker thread. A QFutureWatcher calls back on the speaker's thread, and the sound is played only
 * if no later Say or Stop has changed FRequest since. Play feeds the samples from a QBuffer into a
 * QAudioSink, and when playback goes idle it calls Stop, which frees both. Report shows each
 * distinct problem once, as a tooltip and through Problem. TSpeakerButton and the speaker links
 * both use the one Shared speaker, so a new form cuts off the one still playing.
 */
#include "speaker.h"

#include "markuptext.h"
#include "speech/voice.h"
#include "util/utf8.h"

#include <QAction>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QCoreApplication>
#include <QCursor>
#include <QFutureWatcher>
#include <QGuiApplication>
#include <QMediaDevices>
#include <QPointer>
#include <QStyle>
#include <QToolTip>
#include <QUrl>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <variant>

namespace {

// What the worker thread hands back: the samples as bytes, or why there are none.
struct TMade {
    QByteArray Pcm;
    int SampleRate = 0;
    QString Error;
};

// Runs on the worker thread and uses no Qt object. Each failure comes back as Error with an empty
// Pcm, not as an exception. A form with a word that has no syllable is refused before the voice is
// asked.
TMade Make(const std::string &Form, bool Slow) {
    const std::vector<Speech::TWord> Words = Speech::Syllables(Form);
    if (Words.empty() ||
        std::any_of(Words.begin(), Words.end(), [](const Speech::TWord &w) { return w.empty(); }))
        return {{}, 0, QStringLiteral("a word without a vowel")};
    const auto Sound = Speech::Speak(Words, Slow ? Speech::TPace::Slow : Speech::TPace::Normal);
    if (const auto *Error = std::get_if<std::string>(&Sound))
        return {{}, 0, QString::fromStdString(*Error)};
    const Speech::TSound &S = std::get<Speech::TSound>(Sound);
    // Copies the 16-bit samples as raw bytes in the machine's byte order, two bytes per sample:
    // 22050 samples give a Pcm of 44100 bytes.
    return {QByteArray(reinterpret_cast<const char *>(S.Samples.data()),
                       static_cast<qsizetype>(S.Samples.size() * sizeof(std::int16_t))),
            S.SampleRate,
            {}};
}

} // namespace

TSpeaker::TSpeaker(QObject *Parent) : QObject(Parent) {}

TSpeaker::~TSpeaker() {
    Stop();
}

TSpeaker &TSpeaker::Shared() {
    // The QPointer turns null if the speaker is destroyed, for example along with the application,
    // so a later call makes a new speaker instead of using a dangling one.
    static QPointer<TSpeaker> Speaker;
    if (!Speaker)
        Speaker = new TSpeaker(QCoreApplication::instance());
    return *Speaker;
}

void TSpeaker::SetTexts(const QStringList &Texts) {
    FTexts = Texts;
}

QString TSpeaker::Text(const char *Key) const {
    const QString Value = TextValue(FTexts, QLatin1String(Key));
    // A text missing from FTexts shows as its key, e.g. txtNoSound, rather than as nothing.
    return Value.isEmpty() ? QLatin1String(Key) : Value;
}

void TSpeaker::SetDevice(const QAudioDevice &Device) {
    Stop();
    FDevice = Device;
    FDeviceSet = true;
}

void TSpeaker::Say(const QString &Form, bool Slow) {
    Stop();
    // Stop has just raised FRequest, so this number belongs to this call alone. A watcher from an
    // earlier call sees a different number and drops its sound.
    const int Request = FRequest;
    // Without SetDevice the default output is looked up again on each call, so a change of the
    // system default is followed.
    if (!FDeviceSet)
        FDevice = QMediaDevices::defaultAudioOutput();
    if (FDevice.isNull()) {
        Report(Text("txtNoAudioDevice"));
        return;
    }
    auto *Watcher = new QFutureWatcher<TMade>(this);
    connect(Watcher, &QFutureWatcher<TMade>::finished, this, [this, Watcher, Request] {
        Watcher->deleteLater();
        const TMade Made = Watcher->result();
        if (Request != FRequest)
            return; // a later form or Stop came first
        if (!Made.Error.isEmpty())
            Report(Text("txtNoSound").arg(Made.Error));
        else
            Play(Request, Made.Pcm, Made.SampleRate);
    });
    // The form is converted to the voice's byte text here, on the calling thread, and the task
    // gets its own copy of the arguments.
    Watcher->setFuture(QtConcurrent::run(Make, UserTextToAnsi(Form), Slow));
}

void TSpeaker::Stop() {
    ++FRequest;
    if (FSink) {
        FSink->stop();
        // deleteLater, not delete: Stop is also called from the sink's own stateChanged handler,
        // and deleting the sink at once would destroy the object that is still sending that
        // signal.
        FSink->deleteLater();
        FSink = nullptr;
    }
    if (FBuffer) {
        FBuffer->deleteLater();
        FBuffer = nullptr;
    }
}

void TSpeaker::Play(int Request, const QByteArray &Pcm, int SampleRate) {
    QAudioFormat Format;
    Format.setSampleRate(SampleRate);
    Format.setChannelCount(1);
    Format.setSampleFormat(QAudioFormat::Int16);
    if (!FDevice.isFormatSupported(Format)) {
        Report(Text("txtNoSound").arg(FDevice.description()));
        return;
    }
    FBuffer = new QBuffer(this);
    FBuffer->setData(Pcm);
    FBuffer->open(QIODevice::ReadOnly);
    FSink = new QAudioSink(FDevice, Format, this);
    connect(FSink, &QAudioSink::stateChanged, this, [this, Request](QAudio::State State) {
        // Played to the end: the sink and the sound go.
        if (State == QAudio::IdleState && Request == FRequest)
            Stop();
    });
    FSink->start(FBuffer);
    // start can fail at once. The failure is reported, and the sink and buffer stay in place until
    // the next Stop.
    if (FSink->error() != QAudio::NoError)
        Report(Text("txtNoSound").arg(FDevice.description()));
}

void TSpeaker::Report(const QString &Message) {
    // Each message is shown at most once per speaker, so repeated clicks without an output device
    // do not keep popping up the same tooltip.
    if (FReported.contains(Message))
        return;
    FReported.insert(Message);
    QToolTip::showText(QCursor::pos(), Message);
    emit Problem(Message);
}

TSpeakerButton::TSpeakerButton(QWidget *Parent) : QToolButton(Parent) {
    setIcon(style()->standardIcon(QStyle::SP_MediaVolume));
    setAutoRaise(true);
    // The context menu lists this widget's actions, here only Slowly. SetForm finds it as the
    // first action when it gives it its text.
    setContextMenuPolicy(Qt::ActionsContextMenu);
    auto *Slowly = new QAction(this);
    addAction(Slowly);
    connect(Slowly, &QAction::triggered, this, [this] { TSpeaker::Shared().Say(FForm, true); });
    connect(this, &QToolButton::clicked, this, [this] {
        TSpeaker::Shared().Say(FForm,
                               QGuiApplication::keyboardModifiers().testFlag(Qt::ShiftModifier));
    });
    hide();
}

void TSpeakerButton::SetForm(const QString &Form) {
    FForm = Form;
    const TSpeaker &Speaker = TSpeaker::Shared();
    setToolTip(Speaker.Text("txtSay").arg(Form));
    actions().constFirst()->setText(Speaker.Text("txtSaySlowly"));
    setVisible(!Form.isEmpty());
}

// Only say: links count. The path is taken percent-encoded and decoded as UTF-8, so
// say:geliyor%20musun gives "geliyor musun".
QString SpokenForm(const QUrl &Link) {
    if (Link.scheme() != QLatin1String("say"))
        return {};
    return QUrl::fromPercentEncoding(Link.path(QUrl::FullyEncoded).toLatin1());
}

// Syllables within a word are joined directly and words are separated by one space. The result is
// converted from the voice's byte text back to UTF-8.
QString SpokenText(const std::vector<Speech::TWord> &Syllables) {
    std::string Text;
    for (const Speech::TWord &Word : Syllables) {
        if (!Text.empty())
            Text += ' ';
        for (const Speech::TSyllable &Syllable : Word)
            Text += Syllable.Text;
    }
    return QString::fromStdString(Util::AnsiToUtf8(Text));
}
