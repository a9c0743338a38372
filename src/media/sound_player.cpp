#include "media/sound_player.h"

#include "media/sound_request.h"

#include "base/data_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QSet>
#include <QSoundEffect>
#include <QUrl>

#include <algorithm>
#include <unordered_map>

#ifndef VELMOR_BUILT_IN_SOUND_DIR
#define VELMOR_BUILT_IN_SOUND_DIR ""
#endif
#ifndef VELMOR_INSTALLED_DATA_DIR
#define VELMOR_INSTALLED_DATA_DIR "../share/velmor"
#endif

Q_LOGGING_CATEGORY(lcSound, "velmor.sound", QtWarningMsg)

namespace velmor {

namespace {

// One QSoundEffect per file, loaded on first use and kept. A file that fails to load is not tried
// again, so a broken file gives no stream of warnings.
class EffectOutput final : public SoundOutput {
public:
    EffectOutput()
    {
        // A device plugged in (or a sound server started) later is used from then on.
        QObject::connect(&devices_, &QMediaDevices::audioOutputsChanged, [this] { checked_ = false; });
    }

    bool available() override
    {
        if (!checked_) {
            checked_ = true;
            hasDevice_ = !QMediaDevices::audioOutputs().isEmpty();
        }
        return hasDevice_;
    }

    void play(const QString& file, double volume) override
    {
        if (broken_.contains(file))
            return;
        auto it = effects_.find(file);
        if (it == effects_.end()) {
            auto effect = std::make_unique<QSoundEffect>();
            effect->setSource(QUrl::fromLocalFile(file));
            it = effects_.emplace(file, std::move(effect)).first;
        }
        QSoundEffect& effect = *it->second;
        if (effect.status() == QSoundEffect::Error) {
            broken_.insert(file);
            return;
        }
        effect.setVolume(static_cast<float>(volume));
        effect.play();
    }

private:
    QMediaDevices devices_;
    bool checked_ = false;
    bool hasDevice_ = false;
    std::unordered_map<QString, std::unique_ptr<QSoundEffect>> effects_;
    QSet<QString> broken_;
};

} // namespace

SoundPlayer::SoundPlayer(QObject* parent)
    : SoundPlayer(std::make_unique<EffectOutput>(), defaultBuiltInFolder(), parent)
{
}

SoundPlayer::SoundPlayer(std::unique_ptr<SoundOutput> output, const QString& builtInFolder, QObject* parent)
    : QObject(parent), output_(std::move(output)), builtInFolder_(builtInFolder)
{
}

SoundPlayer::~SoundPlayer() = default;

QString SoundPlayer::defaultBuiltInFolder()
{
    // An installed program keeps its sounds in its share folder (bin/../share/velmor/sounds);
    // one built and not installed in the build folder.
    const QDir bin(QCoreApplication::applicationDirPath());
    QString folder = QStringLiteral(VELMOR_BUILT_IN_SOUND_DIR);
    for (const QString& installed :
         {bin.filePath(QStringLiteral("sounds")), bin.filePath(QStringLiteral(VELMOR_INSTALLED_DATA_DIR "/sounds"))})
        if (QFileInfo(installed).isDir()) {
            folder = QDir::cleanPath(installed);
            break;
        }
    qCInfo(lcSound) << "built-in sounds in" << folder;
    return folder;
}

QString SoundPlayer::resolve(const QString& name) const
{
    // Names come from requests: only plain names may become file names.
    if (!is_plain_sound_name(name))
        return {};
    const QString file = name + QStringLiteral(".wav");
    if (soundSet_ >= 0) {
        if (const auto user = safe_data_path(QStringLiteral("sound/%1/").arg(soundSet_) + file);
            user && QFileInfo(*user).isFile())
            return *user;
    }
    if (!builtInFolder_.isEmpty()) {
        const QString builtIn = builtInFolder_ + u'/' + file;
        if (QFileInfo(builtIn).isFile())
            return builtIn;
    }
    return {};
}

const std::optional<SoundRequest>& SoundPlayer::readRequest(const QString& request)
{
    if (request.size() > kParsedRequestChars) {
        parsedOnce_ = parse_sound_request(request);
        return parsedOnce_;
    }
    auto it = parsed_.constFind(request);
    if (it == parsed_.cend()) {
        if (parsed_.size() >= kParsedRequests)
            parsed_.clear();
        it = parsed_.insert(request, parse_sound_request(request));
    }
    return *it;
}

QString SoundPlayer::call(const QString& request)
{
    requests_ << request;
    if (requests_.size() > kKeptRequests)
        requests_.removeFirst();
    try {
        const std::optional<SoundRequest>& parsed = readRequest(request);
        if (!parsed)
            return {};
        if (parsed->name == QLatin1String("set_volume")) {
            bool ok = false;
            const double v = parsed->text.value_or(QString()).trimmed().toDouble(&ok);
            if (ok)
                volume_ = std::clamp(v, 0.0, 1.0);
            return {};
        }
        // Without a device there is nothing to look for: finding the file reads the folders.
        if (!output_ || volume_ <= 0.0 || !output_->available())
            return {};
        const QString file = resolve(parsed->name);
        if (!file.isEmpty())
            output_->play(file, volume_);
    } catch (...) {
        // A sound never interrupts the game.
    }
    return {};
}

} // namespace velmor
