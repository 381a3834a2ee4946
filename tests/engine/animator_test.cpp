#include "engine/animator.h"

#include <string>

#include <gtest/gtest.h>

#include "tests/engine/test_scene_fixture.h"

namespace engine {
namespace {

class AnimatorTest : public test::SceneFixture {
protected:
    AnimatorTest() {
        LoadNow("Stage", [this](Scene& scene) {
            animator_ = &scene.CreateObject("Walker").AddComponent<Animator>();
            animator_->AddParameter("Speed", AnimatorParameterType::Float);
            animator_->AddParameter("Wave", AnimatorParameterType::Trigger);
            animator_->AddParameter("Bow", AnimatorParameterType::Trigger);
        });
    }
    int Warnings(const std::string& text) const {
        int count = 0;
        for (const auto& line : logSink.Lines())
            count += line.level == LogLevel::Warning && line.text.find(text) != std::string::npos ? 1 : 0;
        return count;
    }
    Animator* animator_ = nullptr;
};

TEST_F(AnimatorTest, FloatsKeepTheLastValueSet) {
    EXPECT_EQ(animator_->GetFloat("Speed"), 0);
    animator_->SetFloat("Speed", 1.25f);
    Step();
    EXPECT_EQ(animator_->GetFloat("Speed"), 1.25f);
    animator_->SetFloat("Speed", 0);
    EXPECT_EQ(animator_->GetFloat("Speed"), 0);
}

TEST_F(AnimatorTest, TriggersAreCountedByNameAndTheLastOneIsKept) {
    EXPECT_EQ(animator_->LastTrigger(), "");
    animator_->SetTrigger("Wave");
    animator_->SetTrigger("Bow");
    animator_->SetTrigger("Wave");
    EXPECT_EQ(animator_->TriggerCount("Wave"), 2);
    EXPECT_EQ(animator_->TriggerCount("Bow"), 1);
    EXPECT_EQ(animator_->LastTrigger(), "Wave");
}

TEST_F(AnimatorTest, AnUndeclaredOrMistypedParameterIsWarnedAboutOnceAndIgnored) {
    for (int n = 0; n < 3; ++n) animator_->SetFloat("Sped", 2);
    animator_->SetTrigger("Speed");
    animator_->SetFloat("Wave", 1);
    EXPECT_EQ(animator_->GetFloat("Sped"), 0);
    EXPECT_EQ(animator_->GetFloat("Speed"), 0);
    EXPECT_EQ(animator_->TriggerCount("Speed"), 0);
    EXPECT_EQ(animator_->LastTrigger(), "");
    EXPECT_EQ(Warnings("'Sped'"), 1);
    EXPECT_EQ(Warnings("'Speed'"), 1);
    EXPECT_EQ(Warnings("'Wave'"), 1);
    EXPECT_TRUE(animator_->HasParameter("Wave", AnimatorParameterType::Trigger));
    EXPECT_FALSE(animator_->HasParameter("Wave", AnimatorParameterType::Float));
}

} // namespace
} // namespace engine
