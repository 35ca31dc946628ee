/*
 * Runs the dialog for printer, margins and font before a print. The print service PrintSS() is the
 * shared state: Fuelle writes the caller's defaults and then the stored slot into it and copies
 * what is to be shown into a record for the form. The two change buttons open system dialogs whose
 * results go straight to the service, while the margins return from the form through the record
 * after OK. Speichere then writes the service's state to the numbered slot in the settings.
 */
#include "ui/menus/druck_dialog.h"

#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "foundation/print_service.h"
#include "foundation/ssobject.h"
#include "foundation/system_dialogs.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/sys/paths.h"
#include "ui/layout/layout_basis.h"
#include "ui/menus/meldungen.h"
#include "ui/widgets/winskal.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr Integer kHilfeDruckdialog = 310110012;

// Low byte first, whatever the machine's own order and alignment. The bytes 9C FF give 0xFF9C,
// which the cast turns into -100.
SmallInt LiesI16(const Byte* p) { return static_cast<SmallInt>(Word(p[0]) | Word(p[1]) << 8); }
void SchreibeI16(Byte* p, Integer v) {
    // Keeps the low 16 bits: 300 is stored as 2C 01, but 70000 would come back as 4464.
    const Word w = static_cast<Word>(static_cast<SmallInt>(v));
    p[0] = Byte(w & 0xFF);
    p[1] = Byte(w >> 8);
}

// Under the default rounding mode halves go to the even neighbour: 12.5 gives 12 and 13.5 gives
// 14.
Integer Mm(double v) { return static_cast<Integer>(std::nearbyint(v)); }

// Drops every style bit but bold and italic, the two that the slot keeps.
Byte StilByte(TFontStyles s) { return Byte(s & (fsBold | fsItalic)); }

// "Arial  10pt fett kursiv"; the two words translated only where asked.
String SchriftText(bool uebersetzt) {
    TPrintSS& ps = PrintSS();
    String s = ps.DruckFName + u"  " + IntToStr(ps.DruckFSize) + u"pt";
    if (ps.DruckFStyle & fsBold) s += uebersetzt ? u" " + Uebersetze(u"fett") : String(u" fett");
    if (ps.DruckFStyle & fsItalic) s += uebersetzt ? u" " + Uebersetze(u"kursiv") : String(u" kursiv");
    return s;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Stored slot

TDruckDialogEinstellung TDruckDialogEinstellung::Lies(const Byte* p) {
    // Slot layout: byte 0 valid flag, 1 to 8 the four margins, 9 landscape, 10 and 11 printer
    // number, 12 name length, 13 to 112 font name, 113 and 114 size, 115 style. Flags count as set
    // only at 255. The fields are read even from an invalid slot, so callers must test gueltig
    // first.
    TDruckDialogEinstellung e;
    e.gueltig = p[0] == 255;
    e.links = LiesI16(p + 1);
    e.rechts = LiesI16(p + 3);
    e.oben = LiesI16(p + 5);
    e.unten = LiesI16(p + 7);
    e.quer = p[9] == 255;
    e.drucker = LiesI16(p + 10);
    // The cap keeps a damaged length byte, say 200, from reading past the name into the size and
    // style.
    const Byte n = std::min<Byte>(p[12], 100);
    e.fname = AnsiToString(std::string(reinterpret_cast<const char*>(p + 13), n));
    e.fsize = LiesI16(p + 113);
    e.fstyle = p[115];
    return e;
}

void TDruckDialogEinstellung::Schreibe(Byte* p) const {
    // Clears the whole slot first, so that no rest of a longer earlier name stays behind the new
    // one. The slot size must cover at least bytes 0 to 115.
    std::memset(p, 0, kDruckDialogEintragGroesse);
    p[0] = gueltig ? 255 : 0;
    SchreibeI16(p + 1, links);
    SchreibeI16(p + 3, rechts);
    SchreibeI16(p + 5, oben);
    SchreibeI16(p + 7, unten);
    p[9] = quer ? 255 : 0;
    SchreibeI16(p + 10, drucker);
    // Cut by characters; a character the code page lacks is one byte as well.
    const AnsiString a = StringToAnsi(fname.substr(0, std::min<size_t>(fname.size(), 100)));
    // This second cap counts bytes, so the copy cannot run into the size at 113 even if the
    // conversion gives more bytes than characters.
    const size_t n = std::min<size_t>(a.size(), 100);
    p[12] = Byte(n);
    std::memcpy(p + 13, a.data(), n);
    SchreibeI16(p + 113, fsize);
    p[115] = fstyle;
}

// ---------------------------------------------------------------------------------------------
// Controller

TToolsDruckDialogCtrl::~TToolsDruckDialogCtrl() { delete Form; }

void TToolsDruckDialogCtrl::InitDirekt(Integer Nr_, Integer linksr_, Integer rechtsr_, Integer obrand_,
                                       Integer untrand_, bool oquer_, const String& afname_, Integer afsize_,
                                       TColor afcolor_, TFontStyles afstyle_) {
    // Only remembers the values; Fuelle applies them when Execute runs. A margin or size of 0 and
    // an empty font name mean that the caller gives no default.
    Nr = Nr_;
    linksr = linksr_;
    rechtsr = rechtsr_;
    obrand = obrand_;
    untrand = untrand_;
    oquer = oquer_;
    afname = afname_;
    afsize = afsize_;
    afcolor = afcolor_;
    afstyle = afstyle_;
}

void TToolsDruckDialogCtrl::Fuelle(TToolsDruckDialogCtrlRec& R) {
    R = TToolsDruckDialogCtrlRec{};
    TPrintSS& ps = PrintSS();
    // The comma joins both assignments under the condition. With linksr 15 the service gets 15 and
    // the field can be edited; with 0 the service keeps its margin and this line does not unlock
    // the field.
    if (linksr > 0) ps.DruckLRandmm = linksr, R.elinks_en = true;
    if (rechtsr > 0) ps.DruckRRandmm = rechtsr, R.erechts_en = true;
    if (obrand > 0) ps.DruckORandmm = obrand, R.eoben_en = true;
    if (untrand > 0) ps.DruckURandmm = untrand, R.eunten_en = true;
    // Orientation, and the style below, have no value for "not given", so they replace the
    // service's setting on each run.
    ps.DruckQuer = oquer;
    if (!afname.empty()) ps.DruckFName = afname;
    if (afsize > 0) {
        ps.DruckFSize = afsize;
        R.schrift_en = true;
    }
    // Colour 0 counts as not given. The slot holds no colour, so this is the only place in this
    // method that sets it.
    if (afcolor != 0) ps.DruckFColor = afcolor;
    ps.DruckFStyle = afstyle;
    // A valid slot overrides the caller's defaults but not the enable flags. With rechtsr 0 and a
    // stored 20 the form shows 20 in a field that this method has not unlocked.
    if (oSetups && Nr >= 1 && Nr <= kDruckDialogEintraege) {
        const TDruckDialogEinstellung e = TDruckDialogEinstellung::Lies(DruckDialogEintrag(*oSetups->getWeitere(), Nr));
        if (e.gueltig) {
            ps.DruckLRandmm = e.links;
            ps.DruckRRandmm = e.rechts;
            ps.DruckORandmm = e.oben;
            ps.DruckURandmm = e.unten;
            ps.DruckQuer = e.quer;
            ps.DruckFName = e.fname;
            ps.DruckFSize = e.fsize;
            ps.DruckFStyle = e.fstyle & (fsBold | fsItalic);
            // A number outside the printer list (it changed since the slot was stored) keeps the
            // current printer.
            bool gesetzt = false;
            try {
                // Numbers start at 0: with three printers 0 to 2 are accepted and 3 is refused.
                // Being inside the try, a failure here leads to the message below and the dialog
                // still opens, instead of ending in Execute's handler.
                if (e.drucker >= 0 && e.drucker < ps.getAnzPrinter()) {
                    ps.setAktPrinterNr(e.drucker);
                    gesetzt = true;
                }
            } catch (const Exception&) {
                ProtokolliereAusnahme(u"TToolsDruckDialogCtrl.Execute setAktPrinterNr");
            }
            if (!gesetzt) Messages().qkFehler(Uebersetze(u"Fehler bei der Druckerinitialisierung"));
        }
    }
    // Read back only now, so the form shows what really holds after defaults, slot and printer
    // choice.
    R.ldrucker_s = ps.getAktPrinterName();
    // The form works in whole millimetres. After OK the rounded value goes back to the service, so
    // a margin of 12.7 becomes 13 even if nobody touched the field.
    R.elinks_i = Mm(ps.DruckLRandmm);
    R.erechts_i = Mm(ps.DruckRRandmm);
    R.eoben_i = Mm(ps.DruckORandmm);
    R.eunten_i = Mm(ps.DruckURandmm);
    R.lschrift_s = SchriftText(false);
}

void TToolsDruckDialogCtrl::Speichere(const TToolsDruckDialogCtrlRec& R) {
    TPrintSS& ps = PrintSS();
    ps.DruckLRandmm = R.elinks_i;
    ps.DruckRRandmm = R.erechts_i;
    ps.DruckORandmm = R.eoben_i;
    ps.DruckURandmm = R.eunten_i;
    // The margins have reached the service by now, so a print without a slot number uses them too;
    // only the storing is left out.
    if (!oSetups || Nr < 1 || Nr > kDruckDialogEintraege) return;
    TDruckDialogEinstellung e;
    e.gueltig = true;
    // The slot is filled from the service and not from the record, because the system dialogs put
    // printer, orientation and font there.
    e.links = SmallInt(Mm(ps.DruckLRandmm));
    e.rechts = SmallInt(Mm(ps.DruckRRandmm));
    e.oben = SmallInt(Mm(ps.DruckORandmm));
    e.unten = SmallInt(Mm(ps.DruckURandmm));
    e.quer = ps.DruckQuer;
    e.drucker = SmallInt(ps.getAktPrinterNr());
    e.fname = ps.DruckFName;
    e.fsize = SmallInt(ps.DruckFSize);
    e.fstyle = StilByte(ps.DruckFStyle);
    // Changes one slot in a copy of the whole block and hands the block back, which leaves the
    // other slots as they were.
    ToSetupWeitere w = *oSetups->getWeitere();
    e.Schreibe(DruckDialogEintrag(w, Nr));
    oSetups->setWeitere(std::move(w));
}

bool TToolsDruckDialogCtrl::Execute() {
    // Remembered here and set again at the end, also after a caught Exception, so that a change of
    // directory during the dialog does not reach the caller.
    const String ordner = GetCurrentDir();
    bool ok = false;
    try {
        // A form kept from an earlier run is used again; DatenInForm fills it afresh each time.
        if (!Form) Form = new TToolsDruckDialogForm(Application, this);
        TToolsDruckDialogCtrlRec r;
        Fuelle(r);
        Form->DatenInForm(r);
        // With another result the margins typed in are dropped, the slot stays untouched and the
        // caller gets false.
        if (Form->ShowTransparentModal(nullptr) == mrOk) {
            Form->DatenAusForm(r);
            Speichere(r);
            ok = true;
        }
    } catch (const Exception&) {
        ProtokolliereAusnahme(u"TToolsDruckDialogCtrl.Execute");
        ok = false;
    }
    // With preloading the form stays for the next Execute, and the destructor frees it. Otherwise
    // it goes now, after an error as well.
    if (!kv::detail::DialogPreload()) {
        delete Form;
        Form = nullptr;
    }
    SetCurrentDir(ordner);
    return ok;
}

bool TToolsDruckDialogCtrl::DruckerDialog(TToolsDruckDialogCtrlRec& R) {
    TPrintSS& ps = PrintSS();
    if (!ps.DoPrintDialog()) return false;
    // The system dialog may have turned the page, so the orientation is taken over from the
    // printer. The two flags have opposite senses, hence the negation.
    ps.DruckQuer = !ps.getAktPrinterHochQuer();
    R.ldrucker_s = ps.getAktPrinterName();
    return true;
}

bool TToolsDruckDialogCtrl::SchriftDialog(TToolsDruckDialogCtrlRec& R) {
    TPrintSS& ps = PrintSS();
    // The font dialog works on copies, so a cancel leaves the font in the service as it was.
    String name = ps.DruckFName;
    Integer size = ps.DruckFSize;
    TFontStyles stil = ps.DruckFStyle;
    TColor farbe = ps.DruckFColor;
    const bool ok = SysDialogs().GetSchrift(name, size, stil, farbe, Form, true);
    if (ok) {
        ps.DruckFName = name;
        ps.DruckFSize = size;
        ps.DruckFStyle = stil;
        ps.DruckFColor = farbe;
    }
    // Also rebuilt after a cancel; it then describes the old font.
    R.lschrift_s = SchriftText(true);
    return ok;
}

// ---------------------------------------------------------------------------------------------
// Form

TToolsDruckDialogForm::TToolsDruckDialogForm(TComponent* aowner, TToolsDruckDialogCtrl* ctrl)
    : TqkForm(aowner, false), Ctrl(ctrl) {
    SetCaption(u"Druckabfrage");
    SetHelpContext(kHilfeDruckdialog);
    SetBorderStyle(bsDialog);
    SetBorderIcons(biSystemMenu);
    SetKeyPreview(true);
    SetPosition(poScreenCenter);
    Font().SetName(u"Arial");
    // The fixed positions below are laid out for this 400 by 356 area; FormCreate does the scaling
    // afterwards.
    SetClientSize(400, 356);

    panelCaption = new TqkPanel(this);
    panelCaption->SetParent(this);
    panelCaption->SetBevelOuter(bvNone);
    panelCaption->SetHeight(48);
    panelCaption->SetAlign(alTop);
    lCaption1 = new TLabel(this);
    lCaption1->SetParent(panelCaption);
    lCaption1->SetBounds(16, 12, 360, 24);
    lCaption1->Font().SetHeight(-19);
    lCaption1->SetCaption(u"Druckeinstellungen");

    auto abschnitt = [this](Integer y, const String& text) {
        auto* l = new TLabel(this);
        l->SetParent(this);
        l->SetBounds(16, y, 368, 18);
        l->Font().SetStyle(fsBold);
        l->SetShowAccelChar(false);
        l->SetCaption(text);
        return l;
    };
    lCaption2 = abschnitt(58, u"Drucker und Druckoptionen");
    ldrucker = new TLabel(this);
    ldrucker->SetParent(this);
    ldrucker->SetBounds(24, 88, 240, 16);
    // A printer name may contain an ampersand, which would otherwise vanish and underline the next
    // letter.
    ldrucker->SetShowAccelChar(false);
    ZelkBtn1 = new TqkBitBtn(this);
    ZelkBtn1->SetParent(this);
    ZelkBtn1->SetBounds(280, 82, 104, 28);
    ZelkBtn1->SetCaption(u"ändern...");
    ZelkBtn1->OnClick = [this](TObject* s) { ZelkBtn1Click(s); };

    Label5 = abschnitt(122, u"Seitenränder (mm)");
    // Builds one label and edit pair and hands both back through the references. The label sits 3
    // lower to line up with the text in the edit: rand(214, 150, ...) puts it at 214, 153 and the
    // edit at 294, 150.
    auto rand = [this](Integer x, Integer y, const String& text, TLabel*& l, TqkEdit*& e) {
        l = new TLabel(this);
        l->SetParent(this);
        l->SetBounds(x, y + 3, 70, 16);
        l->SetCaption(text);
        e = new TqkEdit(this);
        e->SetParent(this);
        e->SetBounds(x + 80, y, 60, 23);
        e->SetDataType(dtLongint);
        e->SetPictureMask(qkstring255(std::string_view("###")));
        l->SetFocusControl(e);
    };
    rand(24, 150, u"links", llinks, elinks);
    rand(214, 150, u"rechts", lrechts, erechts);
    rand(24, 182, u"oben", loben, eoben);
    rand(214, 182, u"unten", lunten, eunten);

    Label7 = abschnitt(222, u"Schrift");
    lschrift = new TLabel(this);
    lschrift->SetParent(this);
    lschrift->SetBounds(24, 252, 240, 16);
    lschrift->SetShowAccelChar(false);
    btnschrift = new TqkBitBtn(this);
    btnschrift->SetParent(this);
    btnschrift->SetBounds(280, 246, 104, 28);
    btnschrift->SetCaption(u"ändern...");
    btnschrift->OnClick = [this](TObject* s) { btnschriftClick(s); };

    panelbuttonskv4 = new TqkPanel(this);
    panelbuttonskv4->SetParent(this);
    panelbuttonskv4->SetBevelOuter(bvNone);
    panelbuttonskv4->SetHeight(46);
    panelbuttonskv4->SetAlign(alBottom);
    btnabbruchkv4 = new TqkBitBtn(this);
    btnabbruchkv4->SetParent(panelbuttonskv4);
    btnabbruchkv4->SetqkKind(bkCancel);
    // Counted from the right edge: Cancel covers 268 to 388, and the print button below covers 150
    // to 260, which leaves a gap of 8.
    btnabbruchkv4->SetBounds(400 - 12 - 120, 8, 120, 30);
    btnEndekv4 = new TqkBitBtn(this);
    btnEndekv4->SetParent(panelbuttonskv4);
    btnEndekv4->SetqkKind(bkDruck);
    btnEndekv4->SetBounds(400 - 12 - 120 - 8 - 110, 8, 110, 30);
    btnEndekv4->OnClick = [this](TObject* s) { btnEndekv3Click(s); };

    InitForm();
    FormCreate();
}

void TToolsDruckDialogForm::FormCreate() {
    // Called at the end of the constructor, because scaling, layout and the focus on elinks need
    // the finished controls.
    SetScaled(Winskal().Skal10(this, false));
    kv::detail::DialogFormLayout(this);
    SetActiveControl(elinks);
}

void TToolsDruckDialogForm::DatenInForm(const TToolsDruckDialogCtrlRec& R) {
    // Ties each label to its edit, value and flag, so that both controls of a pair are locked
    // together.
    struct Feld {
        TLabel* l;
        TqkEdit* e;
        Integer v;
        bool en;
    };
    for (const Feld& f : {Feld{llinks, elinks, R.elinks_i, R.elinks_en}, Feld{lrechts, erechts, R.erechts_i, R.erechts_en},
                          Feld{loben, eoben, R.eoben_i, R.eoben_en}, Feld{lunten, eunten, R.eunten_i, R.eunten_en}}) {
        f.e->SetValue(f.v);
        f.e->SetEnabled(f.en);
        f.l->SetEnabled(f.en);
    }
    lschrift->SetEnabled(R.schrift_en);
    // Without a font size from the caller the button is locked, and the font dialog cannot be
    // reached.
    btnschrift->SetEnabled(R.schrift_en);
    ldrucker->SetCaption(R.ldrucker_s);
    lschrift->SetCaption(R.lschrift_s);
}

void TToolsDruckDialogForm::DatenAusForm(TToolsDruckDialogCtrlRec& R) {
    elinks->GetValueX(R.elinks_i);
    erechts->GetValueX(R.erechts_i);
    eoben->GetValueX(R.eoben_i);
    eunten->GetValueX(R.eunten_i);
    // The flags are read back from the controls because MitSystemdialog passes the same record to
    // DatenInForm again; left out, they would lock the fields after a system dialog.
    R.elinks_en = elinks->Enabled();
    R.erechts_en = erechts->Enabled();
    R.eoben_en = eoben->Enabled();
    R.eunten_en = eunten->Enabled();
    R.schrift_en = btnschrift->Enabled();
    R.ldrucker_s = ldrucker->Caption();
    R.lschrift_s = lschrift->Caption();
}

void TToolsDruckDialogForm::MitSystemdialog(const std::function<void(TToolsDruckDialogCtrlRec&)>& dialog) {
    LayoutObjekt().AusForm(panelbuttonskv4, nullptr);
    TToolsDruckDialogCtrlRec r;
    // Takes the margins as typed so far, so that refilling the form below does not lose them.
    DatenAusForm(r);
    try {
        dialog(r);
    } catch (...) {
        // Both ways out call InForm, so each AusForm has its counterpart even when the dialog
        // throws.
        LayoutObjekt().InForm(panelbuttonskv4, nullptr);
        throw;
    }
    DatenInForm(r);
    LayoutObjekt().InForm(panelbuttonskv4, nullptr);
}

// Ends the modal run with the one result that Execute accepts for storing.
void TToolsDruckDialogForm::btnEndekv3Click(TObject*) { SetModalResult(mrOk); }

void TToolsDruckDialogForm::ZelkBtn1Click(TObject*) {
    MitSystemdialog([this](TToolsDruckDialogCtrlRec& r) {
        // The result is not needed: after a cancel r is unchanged, and the form is refilled with
        // what it already showed.
        if (Ctrl) Ctrl->DruckerDialog(r);
    });
}

void TToolsDruckDialogForm::btnschriftClick(TObject*) {
    MitSystemdialog([this](TToolsDruckDialogCtrlRec& r) {
        if (Ctrl) Ctrl->SchriftDialog(r);
    });
}
