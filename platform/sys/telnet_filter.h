// The telnet side of a cluster node's stream: the node's option requests are answered with a
// refusal (DO → WONT, WILL → DONT), sub-negotiations and other commands are taken out, and a
// doubled IAC stands for one 0xFF data byte. A command split across two received pieces is kept
// until its rest arrives. One filter per connection; not shared between threads.
#pragma once

#include <string>
#include <string_view>

class TTelnetFilter {
public:
    // The data bytes of `stueck`; the refusals to send back are appended to `antwort`.
    std::string Filtere(std::string_view stueck, std::string& antwort);
    // Back to the start state (a new connection).
    void Zuruecksetzen() { zustand_ = eDaten; }

private:
    enum enumZustand { eDaten, eIAC, eOption, eSB, eSBIAC };
    enumZustand zustand_ = eDaten;
    unsigned char befehl_ = 0;
};
