/*
 * Runs each received byte through a small state machine that separates data from telnet commands.
 * The state lives in the object, so a piece may end at any byte and the next call goes on from
 * there. Data bytes are returned, while refusals are collected for the caller to send.
 */
#include "platform/sys/telnet_filter.h"

namespace {

constexpr unsigned char IAC = 255, DONT = 254, DO = 253, WONT = 252, WILL = 251, SB = 250, SE = 240;

}  // namespace

std::string TTelnetFilter::Filtere(std::string_view stueck, std::string& antwort) {
    std::string daten;
    daten.reserve(stueck.size());
    for (const char zeichen : stueck) {
        const auto c = static_cast<unsigned char>(zeichen);
        switch (zustand_) {
            case eDaten:
                if (c == IAC) zustand_ = eIAC;
                else daten += zeichen;
                break;
            case eIAC:
                if (c == IAC) {
                    daten += zeichen;
                    zustand_ = eDaten;
                } else if (c == DO || c == DONT || c == WILL || c == WONT) {
                    // Kept in a member because the option byte may come only with the next piece.
                    // Example: 255 253 1 (DO) is answered with 255 252 1 (WONT).
                    befehl_ = c;
                    zustand_ = eOption;
                } else if (c == SB) {
                    zustand_ = eSB;
                } else {
                    zustand_ = eDaten;  // a two-byte command (NOP, GA, ...): dropped
                }
                break;
            case eOption:
                // Every option the node offers or asks for is refused; its own refusals need no
                // answer, so two refusing sides never loop.
                if (befehl_ == DO) antwort += {char(IAC), char(WONT), zeichen};
                else if (befehl_ == WILL) antwort += {char(IAC), char(DONT), zeichen};
                zustand_ = eDaten;
                break;
            case eSB:
                if (c == IAC) zustand_ = eSBIAC;
                break;
            case eSBIAC:
                // Only IAC SE ends a sub-negotiation; after a doubled IAC the skipping goes on.
                zustand_ = c == SE ? eDaten : eSB;
                break;
        }
    }
    return daten;
}
