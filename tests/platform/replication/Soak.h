#pragma once

#include "Room.h"
#include "platform/replication/Wire.h"

#include <numeric>

namespace ReplicationTests {

// A host and seven guests, each steering a boat, through twenty seconds of state, events and commands; afterwards
// what the guests have is what the host has, and each event reached each guest once and in order. The link is the
// test's to make rough.
class Soak : public Room {
protected:
    void PlaySevenGuests() {
        ASSERT_NO_FATAL_FAILURE(Open(7));

        std::vector<NetEntity*> boats;
        for (Connection* guest : Host().Clients()) {
            NetEntity& boat = Host().Instantiate(boatTemplate, nullptr, {static_cast<float>(boats.size()) * 5, 0, 0});
            boat.AssignControl(*guest);
            boats.push_back(&boat);
        }
        // Guests connect in no set order: boat g is the one that guest g steers.
        ASSERT_TRUE(RunUntil([&] {
            return std::ranges::all_of(std::views::iota(0, 7), [&](int guest) {
                return std::ranges::any_of(Guest(static_cast<size_t>(guest)).Entities(),
                                           [](NetEntity* copy) { return copy->HasControl(); });
            });
        }));
        const std::vector<NetEntity*> spawned = boats;
        for (size_t guest = 0; guest < 7; ++guest)
            for (NetEntity* copy : Guest(guest).Entities())
                if (copy->HasControl())
                    boats[guest] = Host().FindEntity(copy->NetId());
        RandomSource random(7);
        int announcements = 0;
        std::vector<int> notesSent(8);
        for (int step = 0; step < 60 * 20; ++step) {
            NetEntity& boat = *boats[static_cast<size_t>(random.Int(0, 7))];
            auto& state = boat.StateAs<BoatState>();
            state.Captain.Score = state.Captain.Score + 1;
            state.Seats[static_cast<size_t>(random.Int(0, 2))].Name = fmt::format("seat {}", step);
            state.Heading = Vec3{random.Float(-1, 1), 0, random.Float(-1, 1)};
            if (step % 7 == 0) {
                auto& announce = Host().CreateEvent<Announce>();
                announce.Number = ++announcements;
                announce.Text = "ünïcode";
                announce.Send();
            }
            // Guests tell the others about their boats, and the host checks that each guest may.
            const size_t guest = static_cast<size_t>(random.Int(0, 7));
            NetEntity* copy = Guest(guest).FindEntity(boats[guest]->NetId());
            if (step % 5 == 0 && copy && copy->IsAttached()) {
                auto& note = Guest(guest).CreateEvent<Note>(copy);
                note.From = static_cast<int>(guest) + 1;
                note.Number = ++notesSent[guest + 1];
                note.Send();
            }
            if (copy)
                copy->Object().Get<Boat>().steering = {random.Float(-1, 1), 0, random.Float(-1, 1)};
            Step();
        }
        for (size_t guest = 0; guest < 7; ++guest)
            CopyOn(Guest(guest), *boats[guest]).Object().Get<Boat>().steering = {};
        // No wall clock: a bounded number of steps for the stragglers.
        RunFor(15);

        for (size_t guest = 0; guest < 7; ++guest) {
            Session& session = Guest(guest);
            ASSERT_TRUE(session.IsConnected()) << "guest " << guest;
            std::vector<int> everyAnnouncement(static_cast<size_t>(announcements));
            std::iota(everyAnnouncement.begin(), everyAnnouncement.end(), 1);
            EXPECT_EQ(RecorderOf(session).announced, everyAnnouncement) << "guest " << guest;
            for (NetEntity* boat : boats) {
                NetEntity& copy = CopyOn(session, *boat);
                const auto& original = boat->StateAs<BoatState>();
                const auto& mirrored = copy.StateAs<BoatState>();
                EXPECT_EQ(mirrored.Captain.Score.Get(), original.Captain.Score.Get());
                for (size_t seat = 0; seat < 2; ++seat)
                    EXPECT_EQ(mirrored.Seats[seat].Name.Get(), original.Seats[seat].Name.Get());
                EXPECT_EQ(mirrored.Heading.Get(), original.Heading.Get());
                // Within the half step that a transform travels in, on each axis.
                EXPECT_LE(Distance(copy.Object().Position(), boat->Object().Position()), transformStep)
                    << "guest " << guest;
                // Every guest heard every note about every boat, once each and in the order sent.
                EXPECT_EQ(copy.Object().Get<Boat>().notes, boat->Object().Get<Boat>().notes) << "guest " << guest;
            }
        }
        EXPECT_GT(announcements, 100);
        for (NetEntity* const& boat : boats) {
            const auto seat = std::ranges::find(spawned, boat) - spawned.begin();
            const Vec3 spawn{static_cast<float>(seat) * 5, 0, 0};
            EXPECT_GT(Distance(boat->Object().Position(), spawn), 1) << "the boats were steered";
            const auto& notes = boat->Object().Get<Boat>().notes;
            ASSERT_FALSE(notes.empty());
            for (size_t at = 1; at < notes.size(); ++at)
                EXPECT_EQ(notes[at].second, notes[at - 1].second + 1) << "notes from guest " << notes[at].first;
        }
    }
};

} // namespace ReplicationTests
