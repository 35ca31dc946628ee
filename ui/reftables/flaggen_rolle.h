// QSL cards and pictures (kv_qsl) as the flag view reaches them: the flag picture object.
#pragma once

#include "foundation/rollen.h"

#include <memory>

class IFlaggeBilder;

class IFlaggenBilder {
public:
    virtual ~IFlaggenBilder() = default;
    // A new flag picture object; nullptr: every entity shows the drawn placeholder. UI thread.
    virtual std::unique_ptr<IFlaggeBilder> NeueFlaggenBilder() = 0;
};

// Until QSL cards and pictures are there: the drawn placeholder.
class TFlaggenBilderNull : public IFlaggenBilder {
public:
    std::unique_ptr<IFlaggeBilder> NeueFlaggenBilder() override;
};

TRolle<IFlaggenBilder>& FlaggenBilderRolle();
inline IFlaggenBilder& FlaggenBilder() { return FlaggenBilderRolle()(); }
