/*
 * Carries the values of the import assistant between the import setting's current record and the
 * window, one page at a time. Init must come before Execute, which creates the window, shows it
 * modally and deletes it again. Each InitWerte method copies the setting into a fresh transfer
 * record for the window; each SpeicherWerte method takes the window's values and writes them into
 * a copy of the whole setting record, so the fields of other pages survive. For the first page the
 * layout is guessed from the first two lines of the log. Fixed-width columns are break positions
 * in the window but widths in the setting, and are converted on the way.
 */
#include "exchange/import/import_assistent.h"

#include "core/settings/setups.h"
#include "exchange/import/import_fkt.h"
#include "exchange/import/text_viewer.h"
#include "foundation/dictionary.h"
#include "foundation/file_object.h"
#include "foundation/lifetime.h"
#include "foundation/ssobject.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/stdctrls.h"
#include "tables/small/import_settings.h"
#include "ui/layout/layout_basis.h"
#include "ui/widgets/control_bau.h"
#include "ui/widgets/grafik_farben.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_edit.h"
#include "ui/widgets/qk_grafik.h"
#include "ui/widgets/qk_panel.h"
#include "ui/widgets/winskal.h"

#include <algorithm>
#include <cstring>
#include <set>

namespace {

// The separator as the assistant stores it (8-bit) and back.
char Acht(Char c) { return static_cast<char>(static_cast<unsigned char>(c & 0xFF)); }
// The step through unsigned char prevents sign extension where char is signed: the byte 0xA7
// becomes 0x00A7, not 0xFFA7.
Char Sechzehn(char c) { return static_cast<Char>(static_cast<unsigned char>(c)); }
Byte Bool8(bool b) { return b ? 255 : 0; }


}  // namespace

// ---------------------------------------------------------------- controller

TLogEinlesenAssiCtrl& TLogEinlesenAssiCtrl::Init(TComponent* o, TdbProject* p, TdbImporteinstellungBase* e,
                                                 const AnsiString& datei) {
    aowner = o;
    dbProjectFest = p;
    dbImportEinstellung = e;
    Dateiname_ = datei;
    // Makes InitWerte1 examine the file again when the controller is initialised for another log.
    Start = false;
    return *this;
}

TLogEinlesenAssiCtrl::~TLogEinlesenAssiCtrl() { delete Form_; }

// An exception while the window is built or shown is logged and counts as not finished. Form_ is
// still null while the form's constructor runs, which is why the transfer methods test it.
bool TLogEinlesenAssiCtrl::Execute() {
    NurUIThread("TLogEinlesenAssiCtrl.Execute");
    bool ok = false;
    try {
        Form_ = new TLogEinlesenAssiForm(Application, this);
        ok = Form_->ShowTransparentModal(nullptr) == 1;
    } catch (const Exception&) {
        ProtokolliereAusnahme(u"TLogEinlesenAssiCtrl.Execute");
        ok = false;
    }
    delete Form_;
    // Cleared so that the destructor does not delete the window a second time.
    Form_ = nullptr;
    return ok;
}

// Type 2 is separated and 3 is fixed width, as InitWerte1 and SpeicherWerte1 store them; without a
// setting the answer is false.
bool TLogEinlesenAssiCtrl::IstCSV() const {
    return dbImportEinstellung && dbImportEinstellung->getRecImporteinstellung().assiDateiTyp == 2;
}

// Guesses the layout from the first two lines. If the file cannot be opened or has fewer than two
// readable lines, the preset result stays: separated by semicolons. With two lines it becomes
// fixed width unless a candidate fits.
void TLogEinlesenAssiCtrl::ErkenneTrenner() {
    erkanntGetrennt = true;
    erkanntTrennz = ';';
    TFileSS f(AnsiToString(Dateiname_), eFileText, false, true, 0);
    if (f.open()) {
        static constexpr Char kandidaten[4] = {u';', u',', u'\t', u' '};
        // A separator between quotation marks belongs to its value and is not counted.
        auto zaehle = [](const String& s, Char c) {
            Integer n = 0;
            bool drin = false;
            for (Char z : s) {
                if (z == u'"') drin = !drin;
                else if (z == c && !drin) ++n;
            }
            return n;
        };
        String z1, z2;
        if (!f.Ende() && f.GetLn(z1, -1, true) && !f.Ende() && f.GetLn(z2, -1, true)) {
            erkanntGetrennt = false;
            for (Char c : kandidaten) {
                const Integer n1 = zaehle(z1, c), n2 = zaehle(z2, c);
                // Both lines must hold the separator equally often, 2 to 52 times, and the second
                // line must not consist of separators alone. The lines a;b;c and 1;"x;y";2 both
                // count 2, as the quoted semicolon is left out, so the semicolon is chosen. The
                // first candidate that fits wins, so the order of kandidaten decides between
                // several.
                if (n1 == n2 && n2 >= 2 && n2 <= 52 && n2 < static_cast<Integer>(z2.size())) {
                    erkanntGetrennt = true;
                    erkanntTrennz = Acht(c);
                    break;
                }
            }
        }
        f.close(false);
    }
    Start = true;
}

void TLogEinlesenAssiCtrl::InitWerte1() {
    // The file is examined once per Init; returning to page 1 uses the remembered result.
    if (!Start) ErkenneTrenner();
    TImporteinstellung r = dbImportEinstellung->getRecImporteinstellung();
    // The guess is stored only while the setting has no file type yet and getAutore() is 0, so a
    // choice already made is not overwritten.
    if (dbImportEinstellung->getAutore() == 0 && r.assiDateiTyp == 0) {
        r.assiDateiTyp = erkanntGetrennt ? 2 : 3;
        r.assiTrennz = erkanntGetrennt ? erkanntTrennz : ';';
        dbImportEinstellung->setRecImporteinstellung(r);
    }
    TLogEinlesenAssiCtrlRec R;
    R.getrennt_b = r.assiDateiTyp == 2;
    R.ErsteZeile_i = r.assiErsteZeile;
    R.Trennz_c_ = Sechzehn(r.assiTrennz);
    R.Dateiname_s = Dateiname_;
    if (Form_) Form_->DatenInForm1(R);
}

void TLogEinlesenAssiCtrl::SpeicherWerte1() {
    TLogEinlesenAssiCtrlRec R;
    if (Form_) Form_->DatenAusForm1(R);
    TImporteinstellung r = dbImportEinstellung->getRecImporteinstellung();
    r.assiDateiTyp = R.getrennt_b ? 2 : 3;
    r.assiErsteZeile = R.ErsteZeile_i;
    r.assiTrennz = Acht(R.Trennz_c_);
    dbImportEinstellung->setRecImporteinstellung(r);
}

void TLogEinlesenAssiCtrl::InitWerte2a() {
    const TImporteinstellung& r = dbImportEinstellung->getRecImporteinstellung();
    TLogEinlesenAssiCtrlRec R;
    R.Dateiname_s = Dateiname_;
    R.TextZ_c_ = Sechzehn(r.assiTextzeichen);
    R.Trennz_c_ = Sechzehn(r.assiTrennz);
    R.Zusammen_b = r.assiTrennzZusammen != 0;
    if (Form_) Form_->DatenInForm2a(R);
}

void TLogEinlesenAssiCtrl::SpeicherWerte2a() {
    TLogEinlesenAssiCtrlRec R;
    {
        const TImporteinstellung& r = dbImportEinstellung->getRecImporteinstellung();
        // Filled in beforehand, so the stored text delimiter is kept if the window leaves this
        // value alone.
        R.TextZ_c_ = Sechzehn(r.assiTextzeichen);
    }
    if (Form_) Form_->DatenAusForm2a(R);
    TImporteinstellung r = dbImportEinstellung->getRecImporteinstellung();
    r.assiTrennz = Acht(R.Trennz_c_);
    r.assiTextzeichen = Acht(R.TextZ_c_);
    r.assiTrennzZusammen = Bool8(R.Zusammen_b);
    dbImportEinstellung->setRecImporteinstellung(r);
}

void TLogEinlesenAssiCtrl::InitWerte2b() {
    const TImporteinstellung& r = dbImportEinstellung->getRecImporteinstellung();
    TLogEinlesenAssiCtrlRec R;
    R.Dateiname_s = Dateiname_;
    // The transfer record counts the breaks from 1 and the setting from 0, so slot 1 belongs to
    // index 0.
    for (Integer i = 1; i <= 52; ++i) R.qktrenner[static_cast<size_t>(i)] = r.assiqkTrenner[i - 1];
    std::memcpy(static_cast<void*>(R.DBBlock), r.assiDBBlock, sizeof R.DBBlock);
    // Needs qktrenner filled, because the positions are rebuilt from it and not from the stored
    // widths.
    WandleDBBlockAnz(R, true);
    if (Form_) Form_->DatenInForm2b(R);
}

void TLogEinlesenAssiCtrl::SpeicherWerte2b() {
    TLogEinlesenAssiCtrlRec R;
    if (Form_) Form_->DatenAusForm2b(R);
    TImporteinstellung r = dbImportEinstellung->getRecImporteinstellung();
    for (Integer i = 1; i <= 52; ++i) r.assiqkTrenner[i - 1] = R.qktrenner[static_cast<size_t>(i)];
    // Turns the positions into widths before the block is copied; the other way round the setting
    // would receive positions.
    WandleDBBlockAnz(R, false);
    std::memcpy(static_cast<void*>(r.assiDBBlock), R.DBBlock, sizeof R.DBBlock);
    dbImportEinstellung->setRecImporteinstellung(r);
}

void TLogEinlesenAssiCtrl::InitWerte3() {
    const TImporteinstellung& r = dbImportEinstellung->getRecImporteinstellung();
    TLogEinlesenAssiCtrlRec R;
    R.Dateiname_s = Dateiname_;
    std::memcpy(static_cast<void*>(R.DBBlock), r.assiDBBlock, sizeof R.DBBlock);
    for (Integer i = 1; i <= 52; ++i) R.qktrenner[static_cast<size_t>(i)] = r.assiqkTrenner[i - 1];
    // Only fixed width has breaks; for a separated log anz passes through as stored.
    // SpeicherWerte3 tests the same condition, and both must agree or widths would be converted as
    // if they were positions.
    if (!IstCSV()) WandleDBBlockAnz(R, true);
    for (Integer f = 0; f < fnAnzahl; ++f) R.nr[static_cast<size_t>(f)] = AssiFeldNr(r, static_cast<enumFeldNr>(f));
    R.KeinZuvuzev_b = r.assiKeinZuvuzev != 0;
    R.TextZ_c_ = Sechzehn(r.assiTextzeichen);
    R.Trennz_c_ = Sechzehn(r.assiTrennz);
    R.Zusammen_b = r.assiTrennzZusammen != 0;
    if (Form_) Form_->DatenInForm3(R);
}

void TLogEinlesenAssiCtrl::SpeicherWerte3() {
    TLogEinlesenAssiCtrlRec R;
    if (Form_) Form_->DatenAusForm3(R);
    TImporteinstellung r = dbImportEinstellung->getRecImporteinstellung();
    if (!IstCSV()) WandleDBBlockAnz(R, false);
    std::memcpy(static_cast<void*>(r.assiDBBlock), R.DBBlock, sizeof R.DBBlock);
    // Each column number is cut to its low byte before it is stored; 0 means the field has no
    // column.
    for (Integer f = 0; f < fnAnzahl; ++f)
        SetzeAssiFeldNr(r, static_cast<enumFeldNr>(f), R.nr[static_cast<size_t>(f)] & 0xFF);
    r.assiKeinZuvuzev = Bool8(R.KeinZuvuzev_b);
    dbImportEinstellung->setRecImporteinstellung(r);
}

// For the window, the breaks are listed in ascending order; for storing, neighbouring positions
// are subtracted. A break is the 1-based position where the next column starts: 6 and 11 give the
// widths 5 and 5, then 255 for the rest.
void TLogEinlesenAssiCtrl::WandleDBBlockAnz(TLogEinlesenAssiCtrlRec& R, bool fuerAssi) {
    if (fuerAssi) {
        // The set sorts the breaks and drops duplicates, and free slots are skipped: 11, 0, 6, 11
        // becomes 6, 11 with zeros behind.
        std::set<Integer> pos;
        for (Integer i = 1; i <= 52; ++i)
            if (const Integer p = R.qktrenner[static_cast<size_t>(i)]; p != 0) pos.insert(p);
        Integer d = 0;
        for (Integer p : pos) R.DBBlock[d++].anz = static_cast<Byte>(p & 0xFF);
        for (; d < 52; ++d) R.DBBlock[d].anz = 0;
        return;
    }
    Byte alt[52];
    // The copy is needed because each difference uses the previous position, which the loop has
    // already overwritten by a width: for 6, 11, 18 the third width is 18 - 11 = 7, not 18 - 5 =
    // 13.
    for (Integer i = 0; i < 52; ++i) alt[i] = R.DBBlock[i].anz;
    for (Integer i = 1; i < 52; ++i)
        if (alt[i] != 0) R.DBBlock[i].anz = static_cast<Byte>(alt[i] - alt[i - 1]);
    // The first column starts at position 1, so a break at 6 leaves it 5 characters.
    if (alt[0] != 0) R.DBBlock[0].anz = static_cast<Byte>(alt[0] - 1);
    // No break ends the last column, so the first free slot from the second on gets 255 instead of
    // a difference; with all 52 slots in use none is set.
    for (Integer i = 1; i < 52; ++i)
        if (R.DBBlock[i].anz == 0) {
            R.DBBlock[i].anz = 255;
            break;
        }
}

void TLogEinlesenAssiCtrl::FeldZuordnungKV() {
    // The assignment dialog works on the setting, not on the window. Choices on page 3 must be
    // stored first, or the refill afterwards would replace them with the old values.
    SpeicherWerte3();
    TImportFkt::DBFeldZuordnung(2, dbProjectFest, dbImportEinstellung, eExternNichts);
    InitWerte3();
}
