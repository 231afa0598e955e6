/*
 * Shared ground for the offer tests: it starts the first stage with chosen remote values and
 * offers helpers that wait for a control, tap it, sit through an advertisement or fill the board.
 * The helpers act on the running game, so Begin or another start comes first.
 */
#pragma once

#include <fmt/core.h>

#include "playfield/balls/BallsManager.h"
#include "playfield/springs/SpringStageController.h"
#include "services/LocalMediation.h"
#include "support/PlayTest.h"
#include "template/audio/player/AudioManager.h"
#include "template/save/SaveManager.h"

// The first stage on a device. Nothing interrupts it but what the test's own remote values ask for.
class OffersTest : public PlayTest {
protected:
    OffersTest() {
        settings.game.scene = "Stage1";
        settings.fps = 30;
    }

    // The remote values are set before the game is first used, because they are read while it
    // starts.
    void Begin(Remote values = {}) {
        SetRemote(std::move(values));
        Game().Wait(0.6);
    }

    // Fails the test unless the control can be pressed within that time.
    void WaitFor(std::string_view control, double seconds = 10) {
        for (double waited = 0; !Game().CanTap(control); waited += 0.1) {
            if (waited > seconds) {
                // An exception ends the whole test even from inside a helper, whereas a failed
                // ASSERT would only leave the helper. The message lists the controls that were
                // there instead.
                throw std::runtime_error(fmt::format("{} never came; there are:\n{}", control, Play("controls")));
            }
            Game().Wait(0.1);
        }
    }

    void TapWhenReady(std::string_view control, double seconds = 10) {
        WaitFor(control, seconds);
        Game().Tap(control);
    }

    // To be called right after a claim. Waiting slightly longer than the advertisement lasts is
    // what earns the reward.
    void WatchAd() {
        WaitFor("AdClose", 1);
        Game().Wait(LocalMediation::kLength + 0.1);
        Play("tap AdClose\nwait 0.1");
    }

    static SaveManager& Save() { return *SaveManager::Instance(); }
    static int Balls() { return BallsManager::Instance()->BallCount(); }
    bool OfferMutes() { return Find<Tolva::Audio::AudioManager>().additionalMute; }

    static void FillBoard() {
        // Adds just what is missing: with room for 40 and 8 present, 32 are added.
        SpringStageController::Instance()->NewSprings(BallsManager::Instance()->MaxBallCount() - Balls());
    }
};
