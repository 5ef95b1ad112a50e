#pragma once

#include <memory>
#include <string_view>
#include <vector>

// Where the library's own lines go. With no writer they go nowhere. A writer is any type with these five operations:
//
//     session.log.RemoveAll();
//     session.log.Add(ShutupWriter());
class NetLog {
public:
    template <class Writer>
    void Add(Writer writer) {
        writers.push_back(std::make_unique<Held<Writer>>(std::move(writer)));
    }
    // Disposes of each writer.
    void RemoveAll();
    ~NetLog() { RemoveAll(); }

    void Info(std::string_view line) const;
    void Debug(std::string_view line) const;
    void Warn(std::string_view line) const;
    void Error(std::string_view line) const;

private:
    struct Writer {
        virtual ~Writer() = default;
        virtual void Info(std::string_view line) = 0;
        virtual void Debug(std::string_view line) = 0;
        virtual void Warn(std::string_view line) = 0;
        virtual void Error(std::string_view line) = 0;
        virtual void Dispose() = 0;
    };
    template <class W>
    struct Held final : Writer {
        explicit Held(W writer) : writer(std::move(writer)) {}
        void Info(std::string_view line) override { writer.Info(line); }
        void Debug(std::string_view line) override { writer.Debug(line); }
        void Warn(std::string_view line) override { writer.Warn(line); }
        void Error(std::string_view line) override { writer.Error(line); }
        void Dispose() override { writer.Dispose(); }
        W writer;
    };
    std::vector<std::unique_ptr<Writer>> writers;
};

// Writes every line to the game's log, warnings and errors as such; what a session has until the game says otherwise.
struct GameLogWriter {
    void Info(std::string_view line) const;
    void Debug(std::string_view line) const {}
    void Warn(std::string_view line) const;
    void Error(std::string_view line) const;
    void Dispose() {}
};
