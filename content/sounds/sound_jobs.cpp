/*
 * Lists the sounds that ship and adds a job to the plan for each of them. A row of the table names
 * the file, the function that makes the sound and its level. Nothing is played while the plan is
 * filled: a job, when it runs, makes its recording, levels it and writes it to the path it is
 * given.
 */
#include "content/sounds/sound_jobs.h"

#include "content/sounds/effects.h"
#include "content/sounds/music.h"

namespace quimbrell::content {
namespace {

struct Sound {
    const char* file;
    Recording (*make)();
    /// Of its loudest moment, in decibels of full scale.
    double level;
};

// An amplitude of about 0.126, against 0.089 for the gentle level.
constexpr double kEffectLevel = -18;
/// For music, and for noise and taps, which would tire the ear at the level of a chime.
constexpr double kGentleLevel = -21;

constexpr Sound kSounds[] = {
    {"groove_grove.mp3", groveStroll, kGentleLevel},
    {"mining_by_moonlight.mp3", moonlightWaltz, kGentleLevel},
    {"logo.mp3", postHornCall, kEffectLevel},
    {"alarm.caf", doorBell, kEffectLevel},
    {"click.mp3", woodenTap, kGentleLevel},
    {"coins.mp3", fallingCoins, kGentleLevel},
    {"tearingletter-1.mp3", tearingPaper, kGentleLevel},
    {"shuffling.mp3", shufflingCards, kGentleLevel},
    {"timer.mp3", tickingClock, kGentleLevel},
    {"buttons.mp3", keyPress, kGentleLevel},
    {"open.mp3", turningBolts, kEffectLevel},
    {"allow.mp3", risingChime, kEffectLevel},
    {"deny.mp3", refusingBuzz, kEffectLevel},
};

} // namespace

void addSoundJobs(Plan& plan) {
    const QByteArray code = plan.sources.ownFingerprint({"sounds"});
    // The jobs run after this function has returned. They may still refer to their row, because
    // the table lasts as long as the program.
    for (const Sound& sound : kSounds)
        plan.jobs.push_back({{QString("sounds/") + sound.file}, code, [&sound](const QStringList& paths) {
                                 // The file's ending alone picks the format, so a new row needs no
                                 // other change.
                                 const auto write = paths[0].endsWith(".caf") ? writeCaf : writeMp3;
                                 write(paths[0], levelled(sound.make(), sound.level));
                             }});
    plan.credits.add(
        {"TimGM6mb sound font by Tim Brechbill and David Bolton (Debian timgm6mb-soundfont)", "GPL-2"},
        "the instruments that play our music");
}

} // namespace quimbrell::content
