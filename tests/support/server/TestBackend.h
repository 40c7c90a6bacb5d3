#pragma once

#include "server/Competition.h"
#include "server/Time.h"
#include "server/config/Config.h"

#include <filesystem>

/// What a test's players connect to: one server or several on one database, with a clock that the test moves.
class TestBackend {
public:
    virtual ~TestBackend() = default;

    /// Where the next player connects. With several servers, each player in turn gets the next one.
    virtual int Port() const = 0;
    /// The certificate authority for a client to trust.
    virtual std::filesystem::path CaFile() const = 0;
    virtual const server::Config& Settings() const = 0;

    virtual server::Time Now() const = 0;
    virtual void SetTime(server::Time time) = 0;
    void Advance(server::Duration duration) { SetTime(Now() + duration); }
    /// Moves the clock to the end of the competition's running round.
    void FinishRound(server::Competition competition);
    void StartNextRound(server::Competition competition);
};
