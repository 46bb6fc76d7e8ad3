// The background music: one music object kept across every screen, and the sound switch that
// mutes it, carrying its position from screen to screen for as long as the game runs.
#pragma once

#include "core/game_state.h"
#include "platform/audio_source.h"
#include "platform/component.h"
#include "platform/shared.h"
#include "platform/widgets.h"

// The sound switch: on means muted. Expects the music object "AudioManager" on its screen.
class FindAudioSource final : public platform::Component, public FindAudioSourceState {
 public:
  void onCreate() override;
  // Called by the switch on every change of its value.
  void ToggleMute(bool value);

  platform::Switch* toggle = nullptr;
  // Shared, so a music object destroyed under the switch cannot leave it pointing at nothing.
  platform::Shared<platform::AudioSource> source;
};

// On the music object of every screen: the first one is kept for the whole run, and each copy
// that a later screen brings is destroyed at once, so the music never restarts or doubles.
class BGSoundScript final : public platform::Component, public BGSoundScriptState {
 public:
  void onCreate() override;
  // The kept keeper, or null before the first screen with music.
  static platform::Shared<BGSoundScript> Instance();
};
