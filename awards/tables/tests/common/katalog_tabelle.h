// A table object on the award catalogue tables for tests: it writes and finds whole TDiplom rows
// through the catalogue layout, standing in for the catalogue record class of the award lists.
#pragma once

#include "awards/tables/dip_diplom.h"
#include "foundation/string_toolkit.h"
#include "storage/record_text.h"

namespace awtest {

class TdbTestDiplom : public TdbFamilie<ToDatDipDiplom, oDatDipDiplom> {
public:
    explicit TdbTestDiplom(enumDipDiplom art) : TdbFamilie(art, eTreiberSQLite) { Bilder(iRec_, neu); }
    String getHauptKeyStr() override { return Strings().int2link(iRec_.autore, false); }
    bool Add() {
        if (!AddBild(eDBAddStd)) return false;
        neu.autore = iRec_.autore = getWorkRefNr();
        return true;
    }
    bool FindeDipNr(Integer nr) {
        return FindeSatz(Strings().int2link(nr, false), art_ == eDipDiplomEig ? 5 : 2, true, eDBLimit1, {});
    }
    // A new award row with the given fields.
    bool Neu(Integer dipNr, const String& name, const String& ausgeber, const String& prefix, const String& kurztext = {}) {
        ClearBild();
        neu.DipNr = dipNr;
        kv::detail::Setze(neu.Name, name);
        kv::detail::Setze(neu.DAusgeber, ausgeber);
        kv::detail::Setze(neu.DPrefix, prefix);
        kv::detail::Setze(neu.Kurztext, kurztext);
        return Add();
    }

    TDiplom neu{};

private:
    TDiplom iRec_{};
};

}  // namespace awtest
