// The sources the cluster link owns: the two telnet sessions and the TNC, each through one small
// interface, and the link's entry that a source hands its received text to. A source that is not
// part of the program yet is the null source: never open, no error. Every operation is called on
// the UI thread, and a source calls the entry on the UI thread.
#pragma once

#include "entry/panes/cluster_dienste.h"
#include "platform/rtl/types.h"

// Where a source hands what it received (the cluster link).
class IClusterLinkEingang {
public:
    virtual ~IClusterLinkEingang() = default;
    // One received piece of 8-bit text as it arrived; `aktualisieren` asks for the list refresh.
    virtual void AuswertungClusterZeile(const AnsiString& s, enumDCD quelle, bool aktualisieren) = 0;
    // The source closed (also from the far end): a line still waiting for its end goes on.
    virtual void QuelleGeschlossen(enumDCD quelle) = 0;
};

// One telnet session or the TNC.
class IClusterQuelle {
public:
    virtual ~IClusterQuelle() = default;
    // Opens the connection; false when it could not (commerror says why).
    virtual bool open() = 0;
    // Closes it; `verzoegert` gives the TNC its shutdown delay.
    virtual void close(bool verzoegert) = 0;
    // Keeps the connection but takes and sends nothing any more.
    virtual void stop() = 0;
    virtual bool isopen() = 0;
    // Sends one line as it stands (the caller appends the line end); true when it went out.
    virtual bool sende(const AnsiString& s) = 0;
    // Pauses (true) or resumes the delivery of received text.
    virtual void anhalten(bool b) = 0;
    // The last communication error, 0 for none.
    virtual Byte commerror() = 0;
};

class TClusterQuelleNull final : public IClusterQuelle {
public:
    bool open() override { return false; }
    void close(bool) override {}
    void stop() override {}
    bool isopen() override { return false; }
    bool sende(const AnsiString&) override { return false; }
    void anhalten(bool) override {}
    Byte commerror() override { return 0; }
};
