/*
 * Checks that a message sent by name reaches the matching operations of one object's own
 * components. Each component that answers publishes a table from names to member functions, and
 * its operations append to the fixture's shared log, so the log shows both which ran and in what
 * order. The log is cleared between sends so that a comparison sees one message.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/message_table.h"
#include "tests/engine/test_scene_fixture.h"

namespace engine::test {
namespace {

class Door : public Behaviour {
public:
    Door(EventLog* eventLog, std::string doorName) : log_(eventLog), name_(std::move(doorName)) {}
    void Open() { log_->push_back(name_ + ".Open"); }
    void Close() { log_->push_back(name_ + ".Close"); }
    const MessageTable& Messages() const override {
        static const MessageTable table = MessageTable::Of<Door>({{"Open", &Door::Open}, {"Close", &Door::Close}});
        return table;
    }

private:
    EventLog* log_;
    std::string name_;
};

class Alarm : public Behaviour {
public:
    explicit Alarm(EventLog* eventLog) : log_(eventLog) {}
    void Ring() { log_->push_back("Alarm.Open"); }
    const MessageTable& Messages() const override {
        // The key "Open" is bound to `Ring`, so this component answers by the name in its table
        // and not by the name of its C++ method.
        static const MessageTable table = MessageTable::Of<Alarm>({{"Open", &Alarm::Ring}});
        return table;
    }

private:
    EventLog* log_;
};

class Mute : public Behaviour {};

using MessageTest = SceneFixture;

TEST_F(MessageTest, SendMessageRunsEverySameNamedOperationOfTheObject) {
    GameObject& gate = engine.CreateObject("Gate");
    gate.AddComponent<Door>(&log, "Left");
    gate.AddComponent<Mute>();
    gate.AddComponent<Alarm>(&log);
    gate.AddComponent<Door>(&log, "Right");
    // The child can answer "Open" too, so a send that descended the hierarchy would add
    // "Wicket.Open" to the log.
    engine.CreateObject("Wicket", &gate.transform()).AddComponent<Door>(&log, "Wicket");

    gate.SendMessage("Open");
    EXPECT_EQ(log, (EventLog{"Left.Open", "Alarm.Open", "Right.Open"})) << "components in order, children not";
    log.clear();
    gate.SendMessage("Close");
    EXPECT_EQ(log, (EventLog{"Left.Close", "Right.Close"}));

    log.clear();
    // No table here holds this name, so the send must report an error and run nothing.
    gate.SendMessage("Explode");
    ExpectError("Explode");
    EXPECT_TRUE(log.empty());
}

} // namespace
} // namespace engine::test
