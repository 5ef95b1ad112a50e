/*
 * Defines the network types that the replication tests share, and the two listeners that record
 * what reaches a peer. Each type's Describe gives its properties their order, their receivers and
 * their permitted writers or raisers; RegisterTestSchema hands the types to a registry, and
 * AddBoatTemplate ties BoatState to the Boat behaviour. While a boat is controlled,
 * SimulateController queues Steer commands and ExecuteCommand turns them into movement. Boat and
 * Recorder append to plain vectors without filtering, so a test sees repeats and wrong order as
 * they happened.
 */
#pragma once

#include "platform/animation/Animator.h"
#include "platform/replication/EntityBehaviour.h"
#include "platform/replication/Session.h"
#include "platform/scene/Time.h"

namespace ReplicationTests {

// A small schema of the library's own, for its tests: a boat with a crew, a steering command and three events.

struct Crew : NetGroup {
    Property<int32_t> Score;
    Property<std::string> Name;
    Property<Color> Tint;
    // Three properties for each Crew: wherever a Crew is nested it takes up three consecutive
    // indices, so adding one here shifts all that follow in BoatState.
    static void Describe(Layout<Crew>& layout) {
        layout.Add(&Crew::Score, "Score");
        layout.Add(&Crew::Name, "Name");
        layout.Add(&Crew::Tint, "Tint");
    }
};

// The state of one boat, 16 properties once the groups and the array are laid out flat. The layout
// test names indices and the width they need, so it has to change along with this list.
struct BoatState : NetState {
    static constexpr NetTypeId typeId = 20;
    static constexpr std::string_view typeKey = "247b94b2b3cd824ba671ed22692d9dcc";
    static constexpr std::string_view typeName = "BoatState";
    static constexpr NetKind kind = NetKind::State;

    TransformProperty Place;
    Crew Captain;
    std::array<Crew, 2> Seats;
    Trigger Hit;
    Trigger Dash;
    Property<float> Turn;
    Property<bool> CanMove;
    Property<Vec3> Heading;
    Property<float> Secret; // Only for the others: the controller keeps its own.

    static void Describe(Layout<BoatState>& layout) {
        // Only x, z and the turn about y are named for the boat's place; height and tilt are not
        // part of it.
        layout.Add(&BoatState::Place, "Place").Position(Axes::x | Axes::z).EulerRotation(Axes::y).Snap(10);
        layout.Group(&BoatState::Captain, "Captain");
        layout.Array(&BoatState::Seats, "Seats");
        // FromProperty means that a raised Hit sets the animator's trigger of that name;
        // FromAnimator on Dash means that the animator's trigger raises the property.
        layout.Add(&BoatState::Hit, "Hit").ToOthers().Animated(AnimatorDirection::FromProperty);
        layout.Add(&BoatState::Dash, "Dash").ToOthers().Animated(AnimatorDirection::FromAnimator);
        // Host and controller may both write Turn, but the host's value is not sent to the
        // controller, whose own value is thus never overwritten.
        layout.Add(&BoatState::Turn, "Turn").ToOthers().OwnerOrController().Streamed();
        // With no option set, only the owner may write, and a write elsewhere is refused with a
        // log line.
        layout.Add(&BoatState::CanMove, "CanMove");
        // y is not sent: {1, 5, 2} on the host reads as {1, 0, 2} on a guest.
        layout.Add(&BoatState::Heading, "Heading").Position(Axes::x | Axes::z);
        layout.Add(&BoatState::Secret, "Secret").ToOthers().OwnerOrController();
    }
};

struct SteerInput : NetGroup {
    Property<Vec3> Direction;
    static void Describe(Layout<SteerInput>& layout) { layout.Add(&SteerInput::Direction, "Direction"); }
};
struct SteerResult : NetGroup {
    Property<Vec3> Position;
    static void Describe(Layout<SteerResult>& layout) { layout.Add(&SteerResult::Position, "Position"); }
};

// One tick of steering. Input is filled in by the controller when it queues the command; Result is
// filled in by ExecuteCommand and is what a correction goes back to.
struct Steer : NetCommand {
    static constexpr NetTypeId typeId = 1;
    static constexpr std::string_view typeKey = "4bf0461123e6d2468605398cab3698e6";
    static constexpr std::string_view typeName = "Steer";
    static constexpr NetKind kind = NetKind::Command;

    SteerInput Input;
    SteerResult Result;
    static void Describe(Layout<Steer>& layout) {
        layout.Input(&Steer::Input, "Input");
        layout.Result(&Steer::Result, "Result");
    }
};

// Global, from the host only.
struct Announce : NetEvent {
    static constexpr NetTypeId typeId = 2;
    static constexpr std::string_view typeKey = "5fbcc04f5fde7e46848f0cdd78b97e8f";
    static constexpr std::string_view typeName = "Announce";
    static constexpr NetKind kind = NetKind::Event;
    Property<int32_t> Number;
    Property<std::string> Text;
    static void Describe(Layout<Announce>& layout) {
        layout.Add(&Announce::Number, "Number");
        layout.Add(&Announce::Text, "Text");
        // The first raiser is for the global form, the second for the form about an entity: the
        // host for one, the entity's owner for the other.
        layout.RaisedBy(Raiser::Host, Raiser::Owner);
    }
};

// About a boat, from anyone.
struct Note : NetEvent {
    static constexpr NetTypeId typeId = 3;
    static constexpr std::string_view typeKey = "70879711c5a62f41968d8bedc4ebed09";
    static constexpr std::string_view typeName = "Note";
    static constexpr NetKind kind = NetKind::Event;
    Property<int32_t> Number;
    Property<int32_t> From;
    EntityProperty About;
    Property<std::string> Text;
    Property<float> Weight;
    // No RaisedBy, so even a guest that does not control the boat may raise it. It does need an
    // entity: a null one throws.
    static void Describe(Layout<Note>& layout) {
        layout.Add(&Note::Number, "Number");
        layout.Add(&Note::From, "From");
        layout.Add(&Note::About, "About");
        layout.Add(&Note::Text, "Text");
        layout.Add(&Note::Weight, "Weight");
    }
};

// About a boat, from its controller.
struct Boost : NetEvent {
    static constexpr NetTypeId typeId = 4;
    static constexpr std::string_view typeKey = "28cd6baf8d956b4ea2641267496d4796";
    static constexpr std::string_view typeName = "Boost";
    static constexpr NetKind kind = NetKind::Event;
    // The global form is open to anyone, but about a boat only its controller may raise it.
    static void Describe(Layout<Boost>& layout) { layout.RaisedBy(Raiser::Anyone, Raiser::Controller); }
};

// From guests only.
struct Loaded : NetEvent {
    static constexpr NetTypeId typeId = 5;
    static constexpr std::string_view typeKey = "1fc7e12ce1b1ca4c9cbc095c03add62c";
    static constexpr std::string_view typeName = "Loaded";
    static constexpr NetKind kind = NetKind::Event;
    // The host is not a client, so creating this event there throws.
    static void Describe(Layout<Loaded>& layout) { layout.RaisedBy(Raiser::Client); }
};

// Takes in the command, the events and the state. The tokens of the token tests are not here;
// those tests register them on each session themselves.
inline void RegisterTestSchema(NetRegistry& registry) {
    registry.Register(TypeFactory<Steer>::Instance());
    registry.Register(TypeFactory<Announce>::Instance());
    registry.Register(TypeFactory<Note>::Instance());
    registry.Register(TypeFactory<Boost>::Instance());
    registry.Register(TypeFactory<Loaded>::Instance());
    registry.Register(TypeFactory<BoatState>::Instance());
}

// Steers its boat with `steering`, at `speed` units a second, and keeps what reached it.
class Boat : public EntityBehaviourOf<BoatState>, public EventListener<Note>, public EventListener<Boost> {
public:
    static constexpr float speed = 10;
    // Any length will do, as ExecuteCommand cuts it to 1. It stays in force until it is changed,
    // so a test sets it back to zero to stop the boat.
    Vec3 steering;
    // Above 1, the guest sends more commands than ticks pass, which is how a test checks that the
    // host does not let it move faster. At 0 none are queued.
    int commandsPerTick = 1;
    // Lifecycle calls and state callbacks share one list, so their order relative to each other
    // can be checked.
    std::vector<std::string> moments;
    std::vector<std::pair<int, int>> notes; // From whom, and which.
    int boosts = 0;

    void OnWake() override { moments.push_back("wake"); }
    void OnStart() override { moments.push_back("start"); }
    void Attached() override {
        // Read before the callbacks below are added, so the text holds the score that the state
        // had on attaching.
        moments.push_back(fmt::format("attach score={}", State().Captain.Score.Get()));
        State().Place.Bind(Object());
        // Registered on the group's path, it hears of the properties inside; change.path then says
        // which one it was.
        State().AddCallback("Captain",
                            [this](const PropertyChange& change) { moments.push_back("callback " + change.path); });
        // The path has only "Seats[]" in it, so the seat number has to come from arrayIndices.
        State().AddCallback("Seats[]", [this](const PropertyChange& change) {
            moments.push_back(fmt::format("callback {} {}", change.path, change.arrayIndices[0]));
        });
    }
    void ControlGained() override { moments.push_back("control gained"); }
    void ControlLost() override { moments.push_back("control lost"); }
    void Detached() override { moments.push_back("detach"); }
    void SimulateController() override {
        for (int count = 0; count < commandsPerTick; ++count) {
            // A new command for each round, all with the same steering, created on the entity's
            // owner connection and then queued on the entity.
            Steer& command = Entity().Owner()->CreateCommand<Steer>();
            command.Input.Direction = steering;
            Entity().QueueInput(command);
        }
    }
    // Runs in two ways. With resetState it only puts the boat back where the command's result
    // says, and later commands can be run again from there. Otherwise it moves the boat and stores
    // where it ended. The move must depend on nothing but the input, the current position and the
    // tick's length, or guest and host would reach different places from the same command.
    void ExecuteCommand(NetCommand& command, bool resetState) override {
        auto& steer = static_cast<Steer&>(command);
        if (resetState) {
            Object().SetLocalPosition(steer.Result.Position);
            return;
        }
        // Cutting the direction to length 1 keeps a long one from buying speed: {3, 0, 4} moves as
        // {0.6, 0, 0.8}. With a tick of 1/60 second that is 10/60, about 0.17 units.
        Object().SetLocalPosition(Object().LocalPosition() +
                                  steer.Input.Direction.Get().ClampedTo(1) * speed * Time::Delta());
        // Stored after the move, so that a reset lands at the end of this command and not at its
        // start.
        steer.Result.Position = Object().LocalPosition();
    }
    // Appended as they arrive; the soak compares this list between guest and host, so a lost,
    // repeated or swapped note shows.
    void OnEvent(Note& note) override { notes.emplace_back(note.From, note.Number); }
    void OnEvent(Boost&) override { ++boosts; }
};

inline constexpr TemplateId boatTemplate{3};

// The function given to the template builds the boat's parts: the entity with its state type, the
// animator that Hit and Dash work with, and the behaviour that moves it.
inline void AddBoatTemplate() {
    NetTemplates::Add(boatTemplate, Template("Boat", [](SceneObject& boat) {
                          boat.Add<NetEntity>().stateType = &TypeFactory<BoatState>::Instance();
                          boat.Add<Animator>();
                          boat.Add<Boat>();
                      }));
}

// Writes down the session's moments and the host's announcements, in order.
class Recorder : public GlobalListener, public EventListener<Announce>, public EventListener<Loaded> {
public:
    std::vector<std::string> moments;
    // Numbers in order of arrival. The soak sends 1, 2, 3 and so on and expects exactly that list
    // here.
    std::vector<int> announced;
    int loaded = 0;
    // Has to be set before the request comes in, as it is read only while a request is being
    // answered.
    bool refuseAll = false;

    void NetworkStartDone() override { moments.push_back("start done"); }
    void NetworkShutdownBegin() override { moments.push_back("shutdown begin"); }
    void ConnectRequest(ConnectionRequest& request) override {
        if (refuseAll)
            request.Refuse();
    }
    void Connected(Connection&) override { moments.push_back("connected"); }
    void Disconnected(Connection&) override { moments.push_back("disconnected"); }
    void ConnectRefused(std::string_view reason) override { moments.push_back("refused: " + std::string(reason)); }
    void ConnectFailed(std::string_view reason) override { moments.push_back("failed: " + std::string(reason)); }
    void SessionConnectFailed(std::string_view reason) override {
        moments.push_back("session failed: " + std::string(reason));
    }
    void EntityAttached(NetEntity&) override { moments.push_back("entity attached"); }
    void EntityReceived(NetEntity&) override { moments.push_back("entity received"); }
    void ControlOfEntityGained(NetEntity&) override { moments.push_back("control of entity gained"); }
    void SceneLoadLocalBegin(std::string_view scene) override { moments.push_back("loading " + std::string(scene)); }
    void SceneLoadLocalDone(std::string_view scene) override { moments.push_back("loaded " + std::string(scene)); }
    void OnEvent(Announce& announce) override { announced.push_back(announce.Number); }
    void OnEvent(Loaded&) override { ++loaded; }

    // Compares the whole text, so a refusal is found only together with its reason. It says
    // nothing about how often or when the moment came.
    bool Saw(std::string_view moment) const { return std::ranges::find(moments, moment) != moments.end(); }
};

} // namespace ReplicationTests
