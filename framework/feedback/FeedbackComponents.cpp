/*
 * Fills the component registry with the feedback components, pairing each C++ class with a text
 * key. It holds no state of its own, and a new component of this group needs its include and a
 * line here.
 */
#include "framework/feedback/FeedbackComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "framework/feedback/BloodGround.h"
#include "framework/feedback/CurrencyAnimation.h"
#include "framework/feedback/EffectsManager.h"
#include "framework/feedback/EmojiEffect.h"
#include "framework/feedback/ParticleSystemPoolObject.h"
#include "framework/feedback/PooledSoundSource.h"
#include "framework/feedback/SoundButton.h"
#include "framework/feedback/SoundManager.h"
#include "framework/feedback/SoundSlider.h"
#include "framework/feedback/SoundWindow.h"
#include "framework/feedback/TextParticleHelper.h"

namespace zorez {

// The keys are plain strings, apart from the class names: renaming a class leaves its key as it
// was, and changing a key means changing the data that uses it.
void RegisterFeedbackComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<sound::SoundManager>("SoundManager");
    ComponentRegistry::Register<sound::PooledSoundSource>("PooledSoundSource");
    ComponentRegistry::Register<sound::SoundSlider>("SoundSlider");
    ComponentRegistry::Register<sound::SoundWindow>("SoundWindow");
    ComponentRegistry::Register<sound::SoundButton>("SoundButton");
    ComponentRegistry::Register<effects::EffectsManager>("EffectsManager");
    ComponentRegistry::Register<effects::ParticleSystemPoolObject>("ParticleSystemPoolObject");
    ComponentRegistry::Register<effects::BloodGround>("BloodGround");
    // Namespaces are not part of a key, so keys must differ even between classes of different
    // namespaces.
    ComponentRegistry::Register<tools::emoji::EmojiEffect>("EmojiEffect");
    ComponentRegistry::Register<views::animations::CurrencyAnimation>("CurrencyAnimation");
    ComponentRegistry::Register<plugins::particle_text::TextParticleHelper>("TextParticleHelper");
}

}  // namespace zorez
