// The layout of the award catalogue: ToDatDipDiplom with the working catalogue "KVDIPD" (in memory,
// rebuilt at each start) and the catalogue of the last award database import "KVDIPDT"
// ("userdiplom.db", one row per award number). Both hold the 787-byte TDiplom whole. UI thread.
#pragma once

#include "awards/tables/dip_records.h"
#include "storage/table_family.h"

enum enumDipDiplom { eDipDiplomEig = 0, eDipDiplomBrantek = 1 };
using enumsetDipDiplom = unsigned;
constexpr enumsetDipDiplom DipDiplomSet(enumDipDiplom k) { return 1u << k; }

class ToDatDipDiplom : public ToDatFamilie<2> {
public:
    ToDatDipDiplom();
    static String GetDatName(int was);

protected:
    // The working catalogue's open switches the take-over of old record files off for both.
    bool OeffneArt(int k, TdbTreiber*& TreiberLocal, enumTreiberTyp TreiberTyp) override;
};

extern ToDatDipDiplom* oDatDipDiplom;
void InitDatDipDiplom();
void DoneDatDipDiplom();
