/*
 * Plays sounds from the rows of the sound table and keeps one play state per id in `m_playStates`.
 * A play gives up if a blocking id is on; otherwise it sees to the files, chooses one, and either
 * starts it or leaves it to the tick. The tick counts down delays and durations, so it is what
 * starts delayed sounds and stops timed ones. Clearing drops states and files together, so a
 * dropped id loads afresh on its next play.
 */
#include "app/TQAudioControllerT.h"

#include <algorithm>

#include "bridge/Sound.h"
#include "bridge/Time.h"
#include "config/SoundTemplate.h"
#include "engine/core/Clock.h"
#include "engine/core/Scheduler.h"

namespace glim {
namespace {

using Sounds = ConfigDataTemplate<SoundTemplate>;
using State = ConParam::State;

constexpr double kTickSeconds = 0.1;
constexpr int kNoSound = -1;

std::vector<std::string> piecesOf(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    TQAudioControllerT::split(text, separator, pieces);
    return pieces;
}

/// A row may be silent on purpose, and then names no file that could be missing.
std::vector<std::string> filesToLoad(const std::string& id) {
    const SoundTemplate* row = Sounds::getRow(id);
    return row && !row->files.empty() ? piecesOf(row->files, ':') : std::vector<std::string>();
}

}  // namespace

bool hasSoundTemplate(std::string_view id) {
    return Sounds::getRow(id) != nullptr;
}

int TQAudioControllerT::play(const std::string& id) {
    const SoundTemplate* row = Sounds::getRow(id);
    return row ? play(id, row->duration, row->delay, row->loop, row, row->volume) : kNoSound;
}

int TQAudioControllerT::play(const std::string& id, float duration, float delay, bool loop, const SoundTemplate* row,
                             float volume) {
    startTicking();
    if (!row) row = Sounds::getRow(id);
    if (!row || isBlocked(*row)) return kNoSound;

    // Makes the id's entry and registers its files on first use, so no earlier `preload` is
    // required.
    preloadOne(id);
    // An id has a single entry: a new play replaces a delayed start that is still pending and
    // takes over a running countdown.
    ConParam& param = getFreeConParam(id);
    // The file is chosen now, not when the delay ends, so a play that is stopped while it waits
    // has still moved the order on.
    param.effectKey = QFUtils::getEffectKeyByFileName(getSoundFilePath(id, row));
    param.loop = loop;
    param.durationLeft = duration;
    param.delayLeft = delay;
    param.volume = volume;
    if (delay > 0) {
        param.state = State::Delayed;
    } else {
        start(param);
    }
    return param.audioId;
}

void TQAudioControllerT::start(ConParam& param) {
    // Ended sounds leave the list first, so it does not grow with each play. The previous sound
    // joins it if still on, because `audioId` is about to be overwritten and `stop` could not
    // reach it otherwise.
    std::erase_if(param.earlierAudioIds, [](int audioId) { return !QFUtils::isEffectPlayingOrPaused(audioId); });
    if (QFUtils::isEffectPlayingOrPaused(param.audioId)) param.earlierAudioIds.push_back(param.audioId);
    param.audioId = param.effectKey.empty() ? kNoSound : QFUtils::playEffect(param.effectKey, param.loop, param.volume);
    // The state is set even when the key is empty and nothing sounds, so a silent play with a
    // duration counts as playing until its time is up.
    param.state = param.durationLeft > 0 ? State::Timed : State::Started;
}

void TQAudioControllerT::stop(const std::string& id) {
    const auto found = m_playStates.find(id);
    if (found == m_playStates.end()) return;
    ConParam& param = found->second;
    // Takes the id out of both countdowns in `tick`, so neither a pending start nor a timed stop
    // follows.
    param.state = State::Started;
    for (const int earlier : std::exchange(param.earlierAudioIds, {})) QFUtils::stopEffect(earlier);
    QFUtils::stopEffect(param.audioId);
}

bool TQAudioControllerT::isPlaying(const std::string& id) const {
    const ConParam* param = findConParam(id);
    return param && (param->state == State::Timed || QFUtils::isEffectPlaying(param->audioId) ||
                     std::ranges::any_of(param->earlierAudioIds, QFUtils::isEffectPlaying));
}

// A blocking id counts until its timed stop, or while its latest sound is playing or paused.
// Waiting for a delay does not block by itself.
bool TQAudioControllerT::isBlocked(const SoundTemplate& row) const {
    if (row.blockingIds.empty()) return false;
    return std::ranges::any_of(piecesOf(row.blockingIds, ','), [this](const std::string& id) {
        const ConParam* param = findConParam(id);
        return param && (param->state == State::Timed || QFUtils::isEffectPlayingOrPaused(param->audioId));
    });
}

void TQAudioControllerT::setVolumeFadeTo(const std::string& id, float duration, float targetVolume, float delay,
                                         bool stopWhenDone, Callback callback) {
    const ConParam* param = findConParam(id);
    QFUtils::setEffectVolumeFadeTo(param ? param->audioId : kNoSound, duration, targetVolume, delay, stopWhenDone,
                                   [this, id, stopWhenDone, callback = std::move(callback)] {
                                       // Comes before the callback, so the id's countdown and its
                                       // earlier sounds have ended when the caller is told.
                                       if (stopWhenDone) stop(id);
                                       notify(callback);
                                   });
}

void TQAudioControllerT::preloadOne(const std::string& id) {
    // An existing entry means that the id's files have been registered. Ids may share a file, so
    // the files are checked one by one as well.
    if (!m_playStates.try_emplace(id).second) return;
    for (const std::string& file : filesToLoad(id)) {
        if (m_registeredFiles.insert(file).second) QFUtils::addEffect(file);
    }
}

void TQAudioControllerT::preload(const std::string& group) {
    for (const SoundTemplate* row : Sounds::Lis(group)) preloadOne(row->key);
}

void TQAudioControllerT::clearAllExcept(const std::vector<std::string>& ids) {
    std::vector<std::string> keptFiles;
    for (const std::string& id : ids) std::ranges::move(filesToLoad(id), std::back_inserter(keptFiles));
    // A surviving entry keeps `preloadOne` from registering that id again, which is right only
    // because its files are in `keptFiles`.
    std::erase_if(m_playStates, [&ids](const auto& entry) { return std::ranges::count(ids, entry.first) == 0; });
    QFUtils::clearAllEffectExcept(keptFiles);
    m_registeredFiles.clear();
    m_choiceIndex.clear();
}

std::string TQAudioControllerT::getSoundFilePath(const std::string& id, const SoundTemplate* row) {
    if (!row) row = Sounds::getRow(id);
    if (!row) return "";
    const std::vector<std::string> files = piecesOf(row->files, ':');
    // `split` gives at least one piece, even for an empty text, so there is an index to choose.
    return files[chooseIndex(id, row->mode, static_cast<int>(files.size()))];
}

// Plays in order run 0, 1, 2, 0. Without repetition, the step is 1 plus a random 0 to count - 2:
// with three files, index 1 leads to 2 or 0 and never to itself. A single file returns early, as
// no other could follow it. Any other mode is plain chance and remembers nothing.
int TQAudioControllerT::chooseIndex(const std::string& id, const std::string& mode, int count) {
    if (count == 1) return 0;
    const bool inOrder = mode == SoundTemplate::kOrder;
    if (!inOrder && mode != SoundTemplate::kNoRepetitionRandom) return QFUtils::randomInt(count);

    const auto [entry, isFirst] = m_choiceIndex.try_emplace(id);
    int& index = entry->second;
    if (isFirst) {
        index = inOrder ? 0 : QFUtils::randomInt(count);
    } else {
        index = (index + 1 + (inOrder ? 0 : QFUtils::randomInt(count - 1))) % count;
    }
    return index;
}

void TQAudioControllerT::split(std::string_view text, char separator, std::vector<std::string>& out) {
    // "a::b" gives "a", an empty piece and "b"; the text after the last separator is added below
    // the loop.
    for (size_t end = text.find(separator); end != text.npos; end = text.find(separator)) {
        out.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    out.emplace_back(text);
}

void TQAudioControllerT::startTicking() {
    if (std::exchange(m_tickScheduled, true)) return;
    service<Scheduler>().schedule(this, "tick", {.interval = kTickSeconds}, [this](float elapsed) { tick(elapsed); });
}

void TQAudioControllerT::tick(float elapsed) {
    // `start` and `stop` change entries but add or remove none, so the loop's iteration stays
    // valid.
    for (auto& [id, param] : m_playStates) {
        if (param.state == State::Delayed) {
            param.delayLeft -= elapsed;
            // The tolerance absorbs rounding in the repeated subtraction, so a delay is not held
            // back a tick by a tiny remainder. A sound started here begins its duration with the
            // next tick.
            if (param.delayLeft <= kTimeTolerance) start(param);
        } else if (param.state == State::Timed) {
            param.durationLeft -= elapsed;
            // Unlike a delay, a duration must be overrun by more than the tolerance before the
            // sound is cut.
            if (param.durationLeft < -kTimeTolerance) stop(id);
        }
    }
}

const ConParam* TQAudioControllerT::findConParam(const std::string& id) const {
    const auto found = m_playStates.find(id);
    return found == m_playStates.end() ? nullptr : &found->second;
}

}  // namespace glim
