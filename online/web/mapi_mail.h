// TMAPIMail: one mail with recipients and attached files handed to the user's mail program, which
// shows its compose window; the program itself stores and sends nothing. It goes to the desktop's
// mail program through xdg-email as an argument vector.
#pragma once

#include "platform/rtl/classes.h"
#include "platform/rtl/types.h"

#include <vector>

class TMAPIMail : public TComponent {
public:
    explicit TMAPIMail(TComponent* AOwner);
    ~TMAPIMail() override;

    enum enumArt { eAn, eCC, eBCC };
    struct TEmpfaenger {
        enumArt Art = eAn;
        String Name, Adresse;
    };

    Integer LastError() const { return FLastError; }
    String Subject, Body, SenderName, SenderAddress;
    TStringList& Recipients() { return FRecipients; }  // one a line, "CC:" or "BCC:" in front in any case
    TStringList& Attachments() { return FAttachments; }
    TStringList& AttachmentNames() { return FAttachmentNames; }
    void SetRecipients(const TStrings& v) { FRecipients.Assign(&v); }
    void SetAttachments(const TStrings& v) { FAttachments.Assign(&v); }
    void SetAttachmentNames(const TStrings& v) { FAttachmentNames.Assign(&v); }
    bool EditDialog = true;
    bool ResolveNames = false;
    bool RequestReceipt = false;

    // The recipients with their kind, the prefix taken off; the display name of each attachment
    // (its line of AttachmentNames, else its file name).
    std::vector<TEmpfaenger> Empfaenger() const;
    std::vector<String> AnhangNamen() const;
    // The arguments xdg-email gets.
    std::vector<String> Argumente() const;
    // Hands the mail over to xdg-email, which runs on its own; LastError := the result code (0
    // started, -1 without xdg-email, 1 when it could not be started). UI thread.
    bool Send();

private:
    Integer FLastError = 0;
    TStringList FRecipients, FAttachments, FAttachmentNames;
};
