// The voice: loads the module that plays the clips on first use.
#include "presentation/kana_voice.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>

namespace {

bool IsFace(int face)
{
    return face >= 0 && face < FaceCount;
}

// The module's root object stays loaded for the rest of the run: a player
// made from it must not outlive its code.
TVoiceModule* LoadModule()
{
    for (const QString& path : TKanaVoice::ModuleCandidates()) {
        if (!QFileInfo::exists(path)) {
            continue;
        }
        QPluginLoader loader(path);
        if (auto* module = qobject_cast<TVoiceModule*>(loader.instance())) {
            return module;
        }
    }
    return nullptr;
}

} // namespace

TKanaVoice::TKanaVoice(QObject* parent) : QObject(parent) {}

TKanaVoice::~TKanaVoice() = default;

QUrl TKanaVoice::ClipUrl(int face)
{
    return SpokenClipUrl(face);
}

// Installed beside the program's own library folder; from a build tree, where the build put it.
QStringList TKanaVoice::ModuleCandidates()
{
    const QString name = QStringLiteral(VELUMI_VOICE_MODULE_NAME);
    return {QDir(QCoreApplication::applicationDirPath())
                .filePath(QStringLiteral(VELUMI_VOICE_INSTALL_RELATIVE "/") + name),
            QStringLiteral(VELUMI_VOICE_BUILD_DIR "/") + name};
}

void TKanaVoice::Preload()
{
    if (m_loaded) {
        return;
    }
    m_loaded = true;
    static TVoiceModule* const module = LoadModule();
    if (module == nullptr) {
        return;
    }
    m_player = module->NewPlayer();
    if (m_player->IsSilent()) {
        m_player.reset();
    }
}

void TKanaVoice::Speak(int face)
{
    if (IsFace(face)) {
        SpeakTwo(face, -1);
    }
}

void TKanaVoice::SpeakTwo(int first, int second)
{
    if (!IsFace(first)) {
        Speak(second);
        return;
    }
    Preload();
    if (m_player) {
        m_player->Play(first, IsFace(second) ? second : -1);
    }
}

void TKanaVoice::Stop()
{
    if (m_player) {
        m_player->Stop();
    }
}
