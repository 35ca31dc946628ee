// The program's own LAN link to the companion app and to a second PC: one partner at a time,
// reached at an address (host or host:port), found in a network, or accepted on the own port. Only a partner that knows
// the pairing secret pairs: both sides prove the secret without sending it, and every frame after
// that is encrypted and authenticated with keys made from it (AES-256-GCM, a fresh key pair per
// connection). Named text resources and streams (a name, a hint and the bytes) go both ways.
//
// Wire format (big-endian): each side opens with "KVL1", 32 random bytes, then group and own name
// each as a length byte and UTF-8 text. Keys: PBKDF2-HMAC-SHA256 of the secret over "korvane-link"
// + the connecting side's random bytes + the accepting side's, 96 bytes: proof key, key towards the
// accepting side, key towards the connecting side. The connecting side sends HMAC(proof key, "C" +
// both random parts); the accepting side answers a byte 0 (refused) or 1 and its own HMAC with "S".
// Frames: length (4 bytes) of the encrypted body with its 16-byte tag; the nonce is the frame's
// number in its direction. Body: 'T' name-length (2) name text; 'S' name-length (2) name
// hint-length (2) hint bytes; 'U' unpair; 'B' shutdown.
//
// Threads: the connect, the accept and each connection's reading run on threads of the link; every
// event arrives on the UI thread (queued, platform/rtl/mainthread.h), never after Schliesse. The
// senders may be called from any thread.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

struct TTetherEmpfang {
    std::string name;   // the resource's name (UTF-8)
    std::string hint;   // a stream's description
    std::string daten;  // the text, or the stream's bytes
    bool strom = false;
};

class TTetherLink {
public:
    static constexpr std::uint16_t kStandardPort = 20250;
    // A received frame larger than this ends the connection (a stream of at most 64 MB).
    static constexpr std::size_t kHoechstRahmen = std::size_t(64) << 20;

    struct TEreignisse {
        std::function<void(const std::string& partner)> Gepaart;
        // The partner unpaired, the connection ended, or this side unpaired.
        std::function<void(const std::string& partner)> Getrennt;
        // The partner's program ended.
        std::function<void(const std::string& partner)> Beendet;
        // The partner does not know the secret (or this side does not know the partner's).
        std::function<void(const std::string& partner)> AuthFehler;
        std::function<void(const std::string& text)> KommFehler;
        // A connect ended: paired, refused or timed out (Gepaart() tells which).
        std::function<void()> VerbindenEnde;
        std::function<void(const TTetherEmpfang& r)> Empfangen;
    };

    TTetherLink();
    ~TTetherLink();
    TTetherLink(const TTetherLink&) = delete;
    TTetherLink& operator=(const TTetherLink&) = delete;

    // The secret, the profile group (a partner of another group is not paired) and the own name
    // the partner sees. UI thread, before Starte.
    void Setze(const std::string& geheimnis, const std::string& gruppe, const std::string& name);
    // Starts the link: accepts partners on `adresse`:`port` (port 0: any free one) when `lauschen`.
    // False when the port cannot be taken (the link still connects out then). UI thread.
    bool Starte(const std::string& adresse, std::uint16_t port, bool lauschen, TEreignisse e);
    std::uint16_t Port() const;
    // Connects to `ziel` ("host" or "host:port"), for at most `zeitMs`; VerbindenEnde follows.
    // A network address ("192.168.4.0", a last byte of 0) searches that /24 network for the first
    // host that takes the connection; an empty target searches the own networks (those of the
    // address the link was started on, or of every interface). The own addresses are left out.
    // UI thread.
    void Verbinde(const std::string& ziel, int zeitMs);
    bool Gepaart() const;
    std::string Partner() const;
    // Tells the partner and drops the connection; Getrennt follows. UI thread.
    void Trenne();
    // False when not paired or the connection broke. Any thread.
    bool SendeText(const std::string& name, const std::string& text);
    bool SendeStrom(const std::string& name, const std::string& hint, const std::string& daten);
    // The largest frame this side takes (kHoechstRahmen unless set lower). UI thread, before Starte.
    void SetzeHoechstRahmen(std::size_t n) { hoechst_ = n; }
    // Tells the partner the program ends, ends every thread; no event runs afterwards. UI thread.
    void Schliesse();

private:
    struct TZustand;
    std::shared_ptr<TZustand> Z() const;
    mutable std::mutex zm_;
    std::string geheimnis_, gruppe_, name_;
    std::size_t hoechst_ = kHoechstRahmen;
    std::shared_ptr<TZustand> z_;
};
