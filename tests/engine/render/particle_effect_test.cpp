#include "support/engine_fixture.h"

#include "engine/render/particle_effect.h"

namespace volley::platform::testing {
namespace {

// A burst cloned where a destroyed one lay (the engine reuses the storage)
// flies only its own sparks, in its template's colours.
TEST_F(EngineTest, ABurstClonedWhereADestroyedOneLayHasOnlyItsOwnSparks) {
    world().BeginBuild();
    ObjectRef templ = world().CreateObject("burst", world().TemplateRoot());
    Ref<ParticleEffect> model = templ->AddComponent<ParticleEffect>();
    model->playOnEnable = false;
    model->burstCount = 20;
    model->streakSeconds = 0.08f;
    world().EndBuild();

    ObjectRef first = Instantiate(templ);
    Ref<ParticleEffect> played = first->GetComponent<ParticleEffect>();
    played->startColor = {1, 0, 0, 0.5f};
    played->Play();
    ASSERT_EQ(played->LiveParticles(), 20u);
    Destroy(first);
    Frames(1);

    Ref<ParticleEffect> fresh = Instantiate(templ)->GetComponent<ParticleEffect>();
    EXPECT_EQ(fresh->LiveParticles(), 0u);
    EXPECT_FALSE(fresh->IsPlaying());
    EXPECT_EQ(fresh->startColor.g, 1);
    EXPECT_EQ(fresh->streakSeconds, 0.08f) << "drawn as its template's streaks, not as soft dots";
    fresh->Play();
    EXPECT_EQ(fresh->LiveParticles(), 20u) << "a burst of its own, not added to the old one's";
}

}  // namespace
}  // namespace volley::platform::testing
