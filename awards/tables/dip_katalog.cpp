/*
 * Moves award records between a table of one of two kinds and a pair of images, iRecDiplom as read
 * and neuRecDiplom for editing. The finders address rows through a key built from a number, the
 * accessors work on the edit image alone, and Add and Change write that image to the table. The
 * row number in the read image decides which row Change replaces and which main key is reported.
 */
#include "awards/tables/dip_katalog.h"

#include "foundation/string_toolkit.h"
#include "storage/record_text.h"

namespace {

using kv::detail::Setze;
using kv::detail::Txt;

// Add, Change and FindeDipNr refuse any other kind before touching the table; FindeNr and the
// accessors do not ask.
bool BekannteArt(enumDipDiplom t) { return t == eDipDiplomEig || t == eDipDiplomBrantek; }

}  // namespace

TdbDipDiplomBase::TdbDipDiplomBase(enumDipDiplom typ, enumTreiberTyp treiberTyp) : TdbFamilie(typ, treiberTyp), Typ(typ) {
    Bilder(iRecDiplom, neuRecDiplom);
}

String TdbDipDiplomBase::getHauptKeyStr() { return Strings().link2KeyStr(iRecDiplom.autore, TreiberTyp == eTreiberIsam); }

bool TdbDipDiplomBase::Add(enumDBAddTyp Fast) {
    ClearPrim();
    if (!getDB() || !BekannteArt(Typ)) return false;
    // The read copy is kept so that a failed AddBild leaves it as it was; getHauptKeyStr takes the
    // main key from its autore.
    const TDiplom alt = iRecDiplom;
    if (!AddBild(Fast)) {
        iRecDiplom = alt;
        return false;
    }
    // Both copies take the new row's number, so a Change straight after Add addresses that row.
    neuRecDiplom.autore = iRecDiplom.autore = getWorkRefNr();
    return true;
}

bool TdbDipDiplomBase::Change(enumDBChangeTyp) {
    // The frame finds the row again by the read copy's number (loading it into the read copy only)
    // and writes the edit copy over it.
    return getDB() && BekannteArt(Typ) && ChangeBild(eDBChangeStd);
}

void TdbDipDiplomBase::Clear() { ClearBild(); }

String TdbDipDiplomBase::Name() const { return Txt(neuRecDiplom.Name); }
String TdbDipDiplomBase::DPrefix() const { return Txt(neuRecDiplom.DPrefix); }
String TdbDipDiplomBase::DAusgeber() const { return Txt(neuRecDiplom.DAusgeber); }
String TdbDipDiplomBase::DAusschreibung() const { return Txt(neuRecDiplom.DAusschreibung); }
String TdbDipDiplomBase::KurzText() const { return Txt(neuRecDiplom.Kurztext); }
String TdbDipDiplomBase::DipText() const { return Txt(neuRecDiplom.DipText); }
String TdbDipDiplomBase::EigText() const { return Txt(neuRecDiplom.EigText); }
void TdbDipDiplomBase::setDipText(const String& s) { Setze(neuRecDiplom.DipText, s); }
void TdbDipDiplomBase::setEigText(const String& s) { Setze(neuRecDiplom.EigText, s); }

Char TdbDipDiplomBase::Eigene() const { return Strings().qkAnsichar2Char(static_cast<qkAnsichar>(neuRecDiplom.Eigene)); }
// The mark is held as one ANSI byte, hence the conversion here and the reverse one in Eigene.
void TdbDipDiplomBase::setEigene(Char c) { neuRecDiplom.Eigene = static_cast<char>(Strings().Char2qkAnsichar(c)); }
Char TdbDipDiplomBase::Worked() const { return Strings().qkAnsichar2Char(static_cast<qkAnsichar>(neuRecDiplom.Worked)); }
void TdbDipDiplomBase::setWorked(Char c) { neuRecDiplom.Worked = static_cast<char>(Strings().Char2qkAnsichar(c)); }

bool TdbDipDiplom::FindeNr(Integer i) {
    return FindeSatz(Strings().link2KeyStr(i, TreiberTyp == eTreiberIsam), 1, true, eDBLimit1, {});
}

bool TdbDipDiplom::FindeDipNr(Integer i) {
    if (!BekannteArt(Typ)) return false;
    return FindeSatz(Strings().link2KeyStr(i, TreiberTyp == eTreiberIsam), Typ == eDipDiplomEig ? 5 : 2, true, eDBLimit1, {});
}
