// QSL cards and pictures (kv_qsl) as the lists, the right-hand panel and the main window reach
// them: the flag pictures of the lists, the owl's QSL pictures of a call and the flag replacement
// of an update.
#pragma once

#include "foundation/rollen.h"
#include "platform/rtl/types.h"

#include <memory>

class IqkFlaggenBilder;
class TCustomForm;

class IQSLBilder {
public:
    virtual ~IQSLBilder() = default;
    // A new flag picture table object, large or small; nullptr: no flags are drawn. UI thread.
    virtual std::unique_ptr<IqkFlaggenBilder> NeueFlaggen(bool gross) = 0;
    // The owl's link: the QSL pictures of a call (TFotoFkt.HoleQSLFoto), modal over owner. UI thread.
    virtual void ZeigeQSLBilder(const String& call, TCustomForm* owner) = 0;
    // The picture store: stores the picture file `datei` as the flag of country `nr` (large or
    // small flags), replacing the stored one; true when stored. UI thread.
    virtual bool FlaggeErsetzen(bool klein, const String& datei, Integer nr) = 0;
};

// Until QSL cards and pictures are there: no flags, no replacement (the update's files stay), and
// the owl's picture link says that the module is missing.
class TQSLBilderNull : public IQSLBilder {
public:
    std::unique_ptr<IqkFlaggenBilder> NeueFlaggen(bool gross) override;
    void ZeigeQSLBilder(const String& call, TCustomForm* owner) override;
    bool FlaggeErsetzen(bool, const String&, Integer) override { return false; }
};

TRolle<IQSLBilder>& QSLBilderRolle();
inline IQSLBilder& QSLBilder() { return QSLBilderRolle()(); }
