/*
 * Brings stored label records up to date by walking the table, editing the current record in its
 * buffer and writing it back. Korrektur chooses one walk from the table type and the pass number;
 * other combinations do nothing. Each walk steps with Erste and Naechste, changes fields through
 * the reference from neuRecLabel and stores them with KorrekturSchreiben, which first checks the
 * block length. The template walk also deletes duplicates before it corrects a group name.
 */
#include "tables/projects/project_repair.h"

#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/ssobject.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "storage/storage_hooks.h"

#include <string>

namespace {

bool Schnellschliessen() { return Setups().getWeitere()->Upd.Datenbankenschnellschliessen; }

// Every was in s replaced by durch, matching case exactly.
std::string Ersetze(std::string s, const std::string& was, const std::string& durch) {
    // The search resumes behind the inserted text, so a replacement that contains was is not
    // replaced again. was must not be empty, because an empty string is found at every position
    // and the loop would not end.
    for (size_t p = s.find(was); p != std::string::npos; p = s.find(was, p + durch.size())) s.replace(p, was.size(), durch);
    return s;
}

std::string Gross(std::string_view s) { return StringToAnsi(AnsiUpperCase(AnsiToString(s))); }

}  // namespace

// A record whose block length is out of range is damaged: it is reported and left as it is.
bool TdbProject::KorrekturSchreiben(const String& wo) {
    const Integer block = LBlockgroesse();
    // Both ends of the range are allowed: 0 and the full size of TLabelBlock. The walks ignore the
    // result, so one refused record does not stop the rest.
    if (block < 0 || block > Integer(sizeof(TLabelBlock))) {
        kv::detail::StorageMeldung(Uebersetze(u"Ungültige Blocklänge im Projektsatz!") + u" " + Name());
        return false;
    }
    return Change(eDBChangeStd, wo);
}

void TdbProject::Korrektur(Byte Durchgang) {
    // With this setting on, the whole repair is skipped, whatever the table type.
    if (Schnellschliessen()) return;
    try {
        if (Typ == eProjectLabel && Durchgang == 1) KorrekturLabelsGeneration();
        else if (Typ == eProjectLabel && Durchgang == 2) KorrekturLabelsFeldnamen();
        else if (Typ == eProjectLabelBsp && Durchgang == 1) KorrekturBeispiele();
        else if (Typ == eProjectLabelVorlage && Durchgang == 1) KorrekturVorlagen();
    } catch (const std::exception&) {
        // The try block encloses the whole walk, so an exception ends it at the current record and
        // the remaining ones are not visited.
        ProtokolliereAusnahme(u"TdbProject.Korrektur");
    }
}

void TdbProject::KorrekturLabelsGeneration() {
    static const struct {
        const char* programm;
        const char* alt;
    } schritte[] = {{"KORVANE3", "LB30"}, {"KORVANE4", "LB40"}, {"KORVANE5", "LB50"}};
    for (bool ok = Erste(1, eDBLimitAll, String()); ok; ok = Naechste(false, true)) {
        TLZuvuzev& ll = neuRecLabel().LL;
        for (const auto& s : schritte) {
            if (ll.Zuvuzevprogramm.view() != s.programm) continue;
            // The new name matches none of the remaining steps, so a record is converted and
            // written once at most.
            ll.Zuvuzevprogramm.Assign("KORVANE7");
            const std::string datei(ll.ImportDatei.view());
            if (Gross(datei).find(s.alt) != std::string::npos) ll.ImportDatei.Assign(Ersetze(datei, s.alt, "LB60"));
            KorrekturSchreiben(u"TdbProject.Korrektur");
        }
    }
}

void TdbProject::KorrekturLabelsFeldnamen() {
    for (bool ok = Erste(1, eDBLimitAll, String()); ok; ok = Naechste(false, true)) {
        TLZuvuzev& ll = neuRecLabel().LL;
        if (ll.DateiTyp != 7) continue;
        // The first QSL_SENT of a record keeps its name and each later one is renamed. With the
        // fields QSL_SENT, CALL, QSL_SENT only the third changes; a record with a single QSL_SENT
        // is not written.
        bool erster = true;
        for (DBFeld& f : ll.DBBlock) {
            if (f.s.view() != "QSL_SENT") continue;
            if (erster) {
                erster = false;
                continue;
            }
            f.s.Assign("QSL_SENT_");
            // Stands inside the field loop, so a record with three such fields is written twice.
            KorrekturSchreiben(u"TdbProject.Korrektur");
        }
    }
}

void TdbProject::KorrekturBeispiele() {
    for (bool ok = Erste(1, eDBLimitAll, String()); ok; ok = Naechste(false, true)) {
        TLZuvuzev& ll = neuRecLabel().LL;
        // This is a view, not a copy, so the comparisons have to come before the Assign to the
        // same field.
        const std::string_view prog = ll.Zuvuzevprogramm.view();
        if (prog != "KORVANE3" && prog != "KORVANE4" && prog != "KORVANE5") continue;
        ll.Zuvuzevprogramm.Assign("KORVANE7");
        // Unlike the label designs, an example gets this fixed file name whatever was stored
        // before.
        ll.ImportDatei.Assign("LB600000.DAT");
        KorrekturSchreiben(u"TdbProject.Korrektur");
    }
}

void TdbProject::KorrekturVorlagen() {
    // Duplicates: a record equal to the one before it in group, name and running number. The
    // continuation records of a template (running numbers 1 and up) share its group and name and
    // are kept.
    for (bool nochmal = true; nochmal;) {
        nochmal = false;
        std::string gruppe, name;
        // Start value that keeps a first record with empty group and name and running number 0
        // from counting as a duplicate.
        Integer lfd = -1;
        for (bool ok = Erste(1, eDBLimitAll, String()); ok; ok = Naechste(false, true)) {
            const TRecLabel& r = neuRecLabel();
            if (r.Gruppe.view() == gruppe && r.Name.view() == name && r.lfdNummer == lfd) {
                if (Loesche()) {
                    nochmal = true;
                    break;
                }
                continue;  // refused: the walk goes on
            }
            // Copies are needed because r refers to the current record, while the comparison needs
            // the values of the one before.
            gruppe = r.Gruppe.view();
            name = r.Name.view();
            lfd = r.lfdNummer;
        }
    }
    for (bool ok = Erste(1, eDBLimitAll, String()); ok; ok = Naechste(false, true)) {
        if (neuRecLabel().Gruppe.view() != "EMail") continue;
        neuRecLabel().Gruppe.Assign("E-Mail");
        KorrekturSchreiben(u"TdbProject.Korrektur");
    }
}
