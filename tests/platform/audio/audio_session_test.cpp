/*
 * Takes the audio session through one ordered run, from refused activation through a single
 * initialization and the category property to activation; it needs a process where nothing has
 * initialized the session yet.
 */
#include "platform/audio/AudioSession.h"

#include <gtest/gtest.h>

namespace {

int interruptions = 0;
void listener(void*, UInt32)
{
    ++interruptions;
}
void otherListener(void*, UInt32)
{
}

TEST(AudioSession, RepeatedInitializeIsHarmlessAndCategoryIsKept)
{
    int owner = 0;
    EXPECT_EQ(AudioSessionSetActive(true), kAudioSessionNotInitialized);
    EXPECT_EQ(AudioSessionInitialize(nullptr, nullptr, listener, &owner), noErr);
    // A different listener and a null client pointer make no difference: any second call gets the
    // error.
    EXPECT_EQ(
        AudioSessionInitialize(nullptr, nullptr, otherListener, nullptr), kAudioSessionAlreadyInitialized);

    const UInt32 category = kAudioSessionCategory_MediaPlayback;
    EXPECT_EQ(
        AudioSessionSetProperty(kAudioSessionProperty_AudioCategory, sizeof category, &category), noErr);
    UInt32 read = 0;
    UInt32 size = sizeof read;
    EXPECT_EQ(AudioSessionGetProperty(kAudioSessionProperty_AudioCategory, &size, &read), noErr);
    EXPECT_EQ(read, fourCharCode("medi"));

    const UInt64 tooWide = 0;
    // Eight bytes where the category takes a four-byte UInt32, so the size is what gets reported.
    EXPECT_EQ(AudioSessionSetProperty(kAudioSessionProperty_AudioCategory, sizeof tooWide, &tooWide),
        kAudioSessionBadPropertySizeError);
    const UInt32 unknown = fourCharCode("xxxx");
    // The size is right here, leaving only the value to refuse.
    EXPECT_EQ(AudioSessionSetProperty(kAudioSessionProperty_AudioCategory, sizeof unknown, &unknown),
        kAudioSessionBadPropertyValueError);

    EXPECT_EQ(AudioSessionSetActive(true), noErr);
    EXPECT_TRUE(audio::audioSessionIsActive());
    // Neither initializing nor activating may call the listener.
    EXPECT_EQ(interruptions, 0);
}

} // namespace
