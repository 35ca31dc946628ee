/*
 * Reads the fixed-length records of a call database file one after another and merges call, name
 * and locator into the background call table. The menu method empties the protocol, asks for the
 * file, shows the progress and hands the path to the import function, which decides for each
 * record whether to skip, change or add it. The table object carries state between these steps: a
 * successful search positions it on the record that the following reads and setters work on.
 */
#include "calls/call_mmmon.h"

#include "calls/call_hg_fkt.h"
#include "core/facade/program_facade.h"
#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "foundation/string_toolkit.h"
#include "foundation/system_dialogs.h"
#include "platform/files/file_io.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/stdctrls.h"
#include "storage/table_family.h"
#include "tables/calls/call_table.h"

#include <array>
#include <fstream>

namespace {

constexpr Integer kKopf = 1240;
constexpr std::size_t kSatz = 759;

// Cuts one field out of the raw record by byte offset and length, without its padding. Offset 0
// holds the deletion mark, so the first field starts at 1; pos + len must stay within kSatz.
String Feld(const std::array<char, kSatz>& b, std::size_t pos, std::size_t len) {
    return Trim(AnsiToString(AnsiString(b.data() + pos, len)));
}

String MitOrdner(const String& ordner, const char16_t* name) {
    String p = ordner;
    if (!p.empty() && p.back() != u'/') p += u'/';
    return p + name;
}

}  // namespace

String MMMonVHFProtokoll() { return MitOrdner(Setups().DirTemp(), u"MMMonVHFROT.TXT"); }

TMMMonErgebnis MMMonVHFEinlesenDatei(const String& pfad, const String& protokoll, const std::function<void(Integer)>& schritt) {
    TMMMonErgebnis e;
    // Opened before the data file, so the protocol is emptied even when that file cannot be
    // opened.
    std::ofstream prot(StringToUtf8(protokoll), std::ios::binary | std::ios::trunc);
    // Read-only: a write-protected download imports as well.
    kv::files::File datei;
    if (!datei.Open(StringToUtf8(pfad), kv::files::Access::Read, kv::files::Share::ReadWrite, kv::files::Disposition::OpenExisting))
        return e;
    e.geoeffnet = true;
    TdbCall db(eCallHG, eTreiberSQLite, eDBFlushNein);
    TCacheKlammer klammer(db, true, true);
    std::array<char, kSatz> b{};
    // Record n, counted from 0, starts at 1240 + n * 759, so the third one is at 2758. The
    // header's record count is not used: the first failed or short read ends the loop, which also
    // covers a trailing end mark.
    for (Int64 pos = kKopf;; pos += static_cast<Int64>(kSatz)) {
        b.fill(0);
        std::size_t gelesen = 0;
        if (!datei.ReadAt(pos, b.data(), kSatz, &gelesen) || gelesen < kSatz) break;
        ++e.gelesen;
        if (schritt) schritt(e.gelesen);
        if (b[0] != ' ') continue;  // deleted
        const String call = Feld(b, 1, 20).substr(0, 10);
        const String loc = Feld(b, 31, 10);
        const String name = Feld(b, 181, 20);
        // Calls with a stroke, such as DL1ABC/P, are left out, though they already count as read.
        if (call.empty() || call.find(u'/') != String::npos) continue;
        if (db.FindeCall(call, false)) {
            if (db.Kennung() == u"Z") continue;
            // Names are compared without regard to case: "HANS" against a stored "Hans" is no
            // difference, and the stored spelling stays even if the locator changes. An empty
            // field in the file never erases a stored value.
            const bool nameAnders = !name.empty() && UpperCase(name) != UpperCase(db.Name());
            const bool locAnders = !loc.empty() && loc != db.Loc();
            // Without a difference nothing is written, so the record keeps its mark and gets no
            // protocol line.
            if (!nameAnders && !locAnders) continue;
            if (nameAnders) db.SetName(name);
            if (!loc.empty()) db.SetLoc(loc);
            db.SetKennung(u"C");
            if (db.Change(eDBChangeStd)) {
                ++e.geaendert;
                prot << StringToAnsi(u"G: " + call) << "\r\n";
            }
        } else {
            db.Clear();
            db.SetCall(call);
            db.SetName(name);
            db.SetLoc(loc);
            db.SetKennung(u"C");
            if (db.Add(eDBAddStd)) {
                ++e.neu;
                prot << StringToAnsi(u"N: " + call) << "\r\n";
            }
        }
    }
    klammer.Ende(true);
    return e;
}

void TDatenCallHGFkt::MMMonVHF_einlesen() {
    const String protokoll = MMMonVHFProtokoll();
    {
        // Emptied before the dialog, so a cancelled import leaves no lines of an earlier run
        // behind.
        std::ofstream leer(StringToUtf8(protokoll), std::ios::binary | std::ios::trunc);
    }
    Messages().qkHinweis(String(), Uebersetze(u"Datenimport"),
                         Uebersetze(u"Geben Sie im folgenden Dialog bitte an, wo sich die Datei MMMonVHF.DBF befindet.") + u"\r\n\r\n" +
                             Uebersetze(u"Diese Datenbank wird jährlich auf den neuesten Stand gebracht und kann von von ") +
                             Setups().getWeitere()->MMMonVHFAdresse + Uebersetze(u" heruntergeladen werden."),
                         false);
    const String pfad = SysDialogs().GetOpenDateiname(String(), String(), String());
    if (!pfad.empty()) {
        TLabel* label = ProgrammFkt().GetHauptFortschrittLabel();
        TProgressBar* balken = ProgrammFkt().GetHauptFortschritt();
        if (label) {
            label->SetCaption(Uebersetze(u"Einlesen MMMonVHF-Datenbank"));
            label->SetVisible(true);
        }
        if (balken) {
            balken->SetMin(0);
            balken->SetMax(10000);
            balken->SetVisible(true);
        }
        // Lets the label and bar appear before the import occupies the UI thread.
        Application->ProcessMessages();
        const TMMMonErgebnis e = MMMonVHFEinlesenDatei(pfad, protokoll, [balken](Integer n) {
            // The total is not known beforehand, so the bar wraps: record 12345 shows as 2345.
            if (balken) balken->SetPosition(n % 10000);
        });
        if (label) {
            label->SetCaption(String());
            label->SetVisible(false);
        }
        if (balken) balken->SetVisible(false);
        if (!e.geoeffnet) Messages().qkFehler(Uebersetze(u"Kann Datei nicht öffnen!"));
    }
    Messages().qkFertig(String(), Uebersetze(u"Einlesen beendet"));
}
