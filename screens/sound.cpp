// The sound switch and the music keeper.
#include "screens/sound.h"

#include "platform/engine.h"
#include "platform/joined.h"
#include "platform/object.h"

void FindAudioSource::onCreate() {
  toggle = Component::toggle();
  if (!toggle) {
    platform::log(
        platform::joined("FindAudioSource on \"", object().name(),
                         "\" needs a switch on its object; the sound cannot be switched here"));
  }
  // The kept music object comes before the screen's own objects, so a copy that this screen
  // brought, should it still be there, is never the one found.
  if (platform::Object* music = platform::find("AudioManager")) {
    source = music->share<platform::AudioSource>();
  }
  if (!source) {
    platform::log(
        "FindAudioSource: no audio source on an object \"AudioManager\"; the switch "
        "mutes nothing on this screen");
  }
  if (toggle) {
    toggle->addValueChangedListener([this](bool value) { ToggleMute(value); });
    // The switch shows what the player chose on an earlier screen; a change here runs the
    // handler, which sets the same value.
    toggle->setValue(muted);
  }
  if (source) source->setMuted(muted);
}

void FindAudioSource::ToggleMute(bool value) {
  muted = value;
  if (source) source->setMuted(muted);
}

void BGSoundScript::onCreate() {
  platform::Shared<BGSoundScript> kept = instance->lock();
  if (kept && kept.get() != this) {
    platform::engine().destroy(object());
    return;
  }
  if (!kept) {
    instance = object().share<BGSoundScript>();
    platform::engine().keep(object());
  }
}

platform::Shared<BGSoundScript> BGSoundScript::Instance() {
  return instance->lock();
}
