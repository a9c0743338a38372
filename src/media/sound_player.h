#pragma once

#include "media/sound_request.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace velmor {

// Where the player's sounds go. The real one plays through QSoundEffect; tests give their own.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    // False when there is no audio device: the player then stays silent.
    virtual bool available() = 0;
    // Starts the WAV file at a volume of 0 to 1; a file that cannot be played is silence.
    virtual void play(const QString& file, double volume) = 0;
};

// Plays the program's sounds from the request texts of the sound cues. Each request names a
// sound; the player plays <name>.wav: the user's file <data>/sound/<set>/<name>.wav when there is
// one, else the built-in file. Every request received is recorded. Nothing here fails loudly: a
// request it cannot read, a missing file or a missing audio device is silence.
class SoundPlayer : public QObject {
    Q_OBJECT
public:
    // Plays through QSoundEffect from the built-in sound folder.
    explicit SoundPlayer(QObject* parent = nullptr);
    SoundPlayer(std::unique_ptr<SoundOutput> output, const QString& builtInFolder, QObject* parent = nullptr);
    ~SoundPlayer() override;

    // The folder of the built-in sounds: "sounds" next to the executable or in the share folder
    // of the installation when it exists, else the build's output folder.
    static QString defaultBuiltInFolder();

    // One call into the player: the request text in, the answer out (always empty). The volume
    // request "set_volume" with a text from 0 to 1 sets the volume of later sounds.
    QString call(const QString& request);

    // The request texts received, in order: the latest kKeptRequests of them, so that a long
    // session's thousands of sounds do not add up.
    static constexpr qsizetype kKeptRequests = 1000;
    const QStringList& requests() const { return requests_; }
    void clearRequests() { requests_.clear(); }

    // The chosen sound set 0-2 (the settings' sound id); it selects the user's folder.
    int soundSet() const { return soundSet_; }
    void setSoundSet(int soundId) { soundSet_ = soundId; }
    double volume() const { return volume_; }

    // The file that a request name plays with the chosen set, or an empty text when none exists.
    QString resolve(const QString& name) const;

    // Requests read before, by their text: the cues send a few dozen texts over and over. The
    // longest text kept and the number kept bound it; a full store starts again empty.
    static constexpr qsizetype kParsedRequests = 64;
    static constexpr qsizetype kParsedRequestChars = 256;

private:
    const std::optional<SoundRequest>& readRequest(const QString& request);

    std::unique_ptr<SoundOutput> output_;
    QHash<QString, std::optional<SoundRequest>> parsed_;
    std::optional<SoundRequest> parsedOnce_; // a request too long to keep
    QString builtInFolder_;
    QStringList requests_;
    int soundSet_ = 0;
    double volume_ = 0.5; // the player starts at volume 50
};

} // namespace velmor
