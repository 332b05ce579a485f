// The battle-animation renderer's frame sounds reach the sound object through the
// hook that opening the sound system installs.
#include "ZEV_RT/GR_Animation.h"
#include "ZEV_RT/RuntimeData.h"
#include "sound/Sonavel.h"
#include "sound/SoundTestSupport.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace zev;
using namespace soundtest;

TEST(AnimationSound, FrameSoundPlaysIntoAnEffectSlot) {
    zevtest::TTempFolder dir;
    std::filesystem::create_directories(dir / "Sound");
    zevtest::WriteFile(dir / "Sound" / "slash.wav", MakePcm16Wave(1, 22050, Tone(4000, 1, 22050, 440)));
    const std::string oldFolder = ProjectFolder();
    SetProjectFolder(dir.Dir());

    TNoxAnimationItem anim;
    TNoxAnimationTimingItem& row = anim.Timings.GetOrAdd(1);
    // Rows count frames from 1 and PlayFrameSounds from 0, so this row fires on
    // PlayFrameSounds(2), not on 3.
    row.Frame = 3;
    row.Sound.Name = "slash";
    TNoxAnimationGraphic graphic;
    graphic.SetAnimation(&anim, 0, true);

    TManualClock clock;
    // Must be set before SoundSystemOpen, which builds the engine. The lambda holds clock by
    // reference, so the system has to be closed before clock goes out of scope.
    SetSoundEngineFactory([&clock] { return MakeTestEngine(clock, std::make_shared<TMidiLog>()); });
    ASSERT_TRUE(SoundSystemOpen());
    ASSERT_TRUE(SoundOpenWaveDevice());
    const std::string path = (dir / "Sound" / "slash.wav").string();
    graphic.PlayFrameSounds(1);
    // Slot -1 means that the file is in no slot, so the other frame started nothing.
    EXPECT_EQ(SoundSystem()->FindSlot(path), -1);
    graphic.PlayFrameSounds(2);
    EXPECT_EQ(SoundSystem()->FindSlot(path), 0);

    SoundSystemClose(); // takes the hook away again
    // Setting a hook returns the one before; null proves that closing removed it.
    EXPECT_EQ(SetSoundEffectPlayHook(nullptr), nullptr);
    SetSoundEngineFactory({});
    SetProjectFolder(oldFolder);
}
