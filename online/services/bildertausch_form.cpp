/*
 * Shows the picture exchange window and steers an import from it. A press on an import button goes
 * from the window to the controller, which loads the list, starts the picture run and passes
 * reports back to the window's Fortschritt. An abort travels the other way: the window notes the
 * request in the controller, and Fortschritt hands it to the run at the next report. InLadeBilder
 * marks a running import and blocks both a second one and closing. Window and controller point at
 * each other, and whichever goes first clears the other's pointer.
 */
#include "online/services/bildertausch_form.h"

#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "foundation/ssobject.h"
#include "online/services/dienst_fenster.h"
#include "online/services/dienst_hilfen.h"
#include "online/web/web_ss.h"
#include "platform/gfx/graphics.h"
#include "platform/rtl/sysutils.h"
#include "platform/sys/paths.h"
#include "platform/vcl/forms.h"
#include "tables/projects/project.h"
#include "ui/layout/layout_basis.h"
#include "ui/widgets/control_bau.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_panel.h"
#include "ui/widgets/winskal.h"

#include <algorithm>
#include <memory>

using namespace kv::detail;

namespace {

constexpr Integer kHilfe = 701000008;
constexpr Integer kMenueBreite = 190;
// The last number is the entry's tag. 1001 to 1003 are also the tags of the tab sheets, and
// panelMenueAllgemeinClick treats tags up to 1010 as page changes.
constexpr TMenueEintrag kFunktionen[] = {{u"panelMenueOP", u"OP-Fotos laden", 1001},
                                         {u"panelMenueQSL", u"QSL-Fotos laden", 1002},
                                         {u"panelMenueSenden", u"Fotos senden", 1003}};
// 1013 lies above the page range, so this entry opens the browser page and the info page instead
// of switching to a sheet with its own tag.
constexpr TMenueEintrag kPortal[] = {{u"panelMenueInfo", u"Info zu Bildertausch", 1013}};

String Tr(const char16_t* s) { return Uebersetze(s); }
void Spur(const String& s, Integer art) { WebSpur(u"TBildertauschCtrl." + s, art); }

// The portal's host as the login labels name it.
String PortalHost() {
    // The scheme has to be cut first; otherwise the search for "/" would stop at the slashes of
    // "://" and leave only the scheme. What remains is the host, with a port if the base address
    // has one.
    String b = TdbwebBildertausch::Basis();
    if (const size_t p = b.find(u"://"); p != String::npos) b = b.substr(p + 3);
    if (const size_t p = b.find(u'/'); p != String::npos) b = b.substr(0, p);
    return b;
}

}  // namespace

// ================================================================ controller

TBildertauschCtrl::~TBildertauschCtrl() {
    if (TBildertauschForm* f = Form) {
        // Both links are cut before the delete, so the window's destructor finds no controller and
        // does not write back into an object that is being destroyed.
        Form = nullptr;
        f->Ctrl = nullptr;
        delete f;
    }
}

void TBildertauschCtrl::Melde(enumBildertauschFortschritt m, Integer aktuell, Integer gesamt, const String& zusatz, bool& abbruch) {
    // Without a receiver the abort flag keeps its value.
    if (OnFortschritt) OnFortschritt(m, aktuell, gesamt, zusatz, abbruch);
}

bool TBildertauschCtrl::Execute() {
    Spur(u"Execute in", 1);
    bool ok = true;
    try {
        auto f = std::make_unique<TBildertauschForm>(Application, this);
        // The pointer is lent: the unique_ptr owns the window and destroys it at the end of the
        // try block, and the window's destructor then resets Form.
        Form = f.get();
        TBildertauschCtrlRec r;
        InitDatenRec(r);
        f->DatenInForm(r);
        f->ShowTransparentModal(nullptr);
        // The switches go back to the logbook with the window (and at every import).
        TBildertauschCtrlRec aus;
        // The modal call has ended but the window object still exists, so the check boxes can
        // still be read.
        f->DatenAusForm(aus);
        SpeichereSchalter(aus);
    } catch (const std::exception& e) {
        DienstProt(u"Bildertausch Execute: " + AnsiToString(AnsiString(e.what())), true);
        ok = false;
    }
    Form = nullptr;
    // The receiver is a lambda holding the window's address; it must not outlive the window.
    OnFortschritt = nullptr;
    Spur(u"Execute out", 2);
    return ok;
}

void TBildertauschCtrl::InitDatenRec(TBildertauschCtrlRec& R) {
    // Starting from a fresh record means that without a project the name stays empty and the
    // switches keep their defaults.
    R = TBildertauschCtrlRec();
    if (TdbProject* p = dbProjectFest) {
        R.projektname_s = p->Name();
        R.cnurneuop_b = p->opfotosnurneu();
        R.cnurneuqsl_b = p->qslfotosnurneu();
    }
}

void TBildertauschCtrl::SpeichereSchalter(const TBildertauschCtrlRec& R) {
    TdbProject* p = dbProjectFest;
    // The name read when the window was filled must still match. If another logbook has become the
    // fixed project meanwhile, its switches are not overwritten with those of the old one.
    if (!p || p->Name() != R.projektname_s) return;
    // Unchanged switches cause no write to the database.
    if (p->opfotosnurneu() == R.cnurneuop_b && p->qslfotosnurneu() == R.cnurneuqsl_b) return;
    p->setopfotosnurneu(R.cnurneuop_b);
    p->setqslfotosnurneu(R.cnurneuqsl_b);
    p->Change(eDBChangeStd);
}

void TBildertauschCtrl::LadeBilder(const TBildertauschCtrlRec& R, bool Bildertausch, TdbWeb_FertigProc FertigProc,
                                   bool asynchron) {
    Spur(u"LadeBilder in", 1);
    // Both switches are taken over, whichever kind is loaded; parsedatei picks the one that fits.
    opfotosnurneu = R.cnurneuop_b;
    qslfotosnurneu = R.cnurneuqsl_b;
    SpeichereSchalter(R);
    BildertauschabbruchFotos = false;
    ResultLadeBilder = 0;
    // Kept in a member because the import ends in a later callback, in LadeBilderFertig.
    LadeBilder_fertig = std::move(FertigProc);
    LadeBilder_asynchron = asynchron;
    Melde(Bildertausch ? eBildertauschFLadeBilderStartOP : eBildertauschFLadeBilderStartQSL, 0, 0, String(),
          BildertauschabbruchFotos);
    // From here until LadeBilderFertig the window refuses a second import and refuses to close, so
    // each way out of the import has to end there.
    InLadeBilder = true;
    LadeBilder_Bildertausch = Bildertausch;
    try {
        // Even the synchronous download reports through the client's timer. LadeBilder therefore
        // normally returns while the import is still going on; the rest happens in the callback
        // chain LadeBildlisteFertig, parsedatei, ParseDateiFertig, LadeBilderFertig.
        BildertauschFkt().LadeBildliste(asynchron, [this] { LadeBildlisteFertig(); });
    } catch (const std::exception&) {
        ProtokolliereAusnahme(u"TBildertauschCtrl.LadeBilder");
        ResultLadeBilder = 0;
        LadeBildlisteFertig();
    }
    Spur(u"LadeBilder out", 2);
}

void TBildertauschCtrl::LadeBildlisteFertig() {
    Spur(u"LadeBildlisteFertig in", 1);
    if (BildertauschFkt().ResultLadeBildliste()) {
        try {
            Melde(LadeBilder_Bildertausch ? eBildertauschFLadeBilderLoginOKOP : eBildertauschFLadeBilderLoginOKQSL, 0, 0, String(),
                  BildertauschabbruchFotos);
            Melde(LadeBilder_Bildertausch ? eBildertauschFLadeBilderLadeStartOP : eBildertauschFLadeBilderLadeStartQSL, 0, 0,
                  String(), BildertauschabbruchFotos);
            parsedatei();
        } catch (const std::exception&) {
            ProtokolliereAusnahme(u"TBildertauschCtrl.LadeBildlisteFertig");
            // An exception must end the import as well; otherwise InLadeBilder would stay set and
            // the window could neither close nor start again.
            LadeBilderFertig();
        }
    } else {
        Messages().qkFehler(Tr(u"Keine Verbindung in das Internet.") + u"\r\n" + Tr(u"Evtl.sperrt die Firewall den Zugriff."));
        // No pictures are requested without a list, but the closing report, the flag and the
        // caller's callback are still handled.
        LadeBilderFertig();
    }
    Spur(u"LadeBildlisteFertig out", 2);
}

void TBildertauschCtrl::parsedatei() {
    Spur(u"parsedatei in", 1);
    // The receiver is handed over directly, so the reports of single pictures do not pass through
    // Melde here. Their abort flag is the runner's BildertauschAbbruch, not the controller's
    // BildertauschabbruchFotos.
    BildertauschFkt().parsedatei(LadeBilder_Bildertausch, LadeBilder_Bildertausch ? opfotosnurneu : qslfotosnurneu,
                                 LadeBilder_asynchron, OnFortschritt, [this] { ParseDateiFertig(); });
    Spur(u"parsedatei out", 2);
}

void TBildertauschCtrl::ParseDateiFertig() {
    Spur(u"ParseDateiFertig in", 1);
    // The runner resets this counter at the start of each parsedatei, so a list without matching
    // pictures gives 0 and not the figure of the previous import.
    ResultLadeBilder = BildertauschFkt().LadeBilder_anzok;
    Melde(LadeBilder_Bildertausch ? eBildertauschFLadeBilderLadeEndeOP : eBildertauschFLadeBilderLadeEndeQSL, ResultLadeBilder, 0,
          String(), BildertauschabbruchFotos);
    LadeBilderFertig();
    Spur(u"ParseDateiFertig out", 2);
}

void TBildertauschCtrl::LadeBilderFertig() {
    Spur(u"LadeBilderFertig in", 1);
    Melde(LadeBilder_Bildertausch ? eBildertauschFLadeBilderBeendetOP : eBildertauschFLadeBilderBeendetQSL, 0, 0, String(),
          BildertauschabbruchFotos);
    // Cleared before the callback runs, so the callback may start the next import. For the same
    // reason the stored callback is moved out first.
    InLadeBilder = false;
    TdbWeb_FertigProc f = std::move(LadeBilder_fertig);
    LadeBilder_fertig = nullptr;
    Spur(u"LadeBilderFertig out", 2);
    if (f) f();
}

bool TBildertauschCtrl::BrowserAufruf(const TBildertauschCtrlRec& R, Integer tag, bool vonWebQSOaustausch) {
    // A call from the web QSO exchange does not write the switches to the logbook.
    if (!vonWebQSOaustausch) SpeichereSchalter(R);
    BildertauschabbruchWebbrow = false;
    TdbwebBildertausch& c = BildertauschFkt().Client();
    // 1 opens the upload page and 1013 the info page; any other tag does nothing and returns
    // false. The report beforehand carries the title that the window shows on its browser page.
    if (tag == 1) {
        Melde(eBildertauschFWebbrowAufruf, 0, 0, Tr(u"Bildertausch"), BildertauschabbruchWebbrow);
        c.SendeFotoExtern();
        return true;
    }
    if (tag == 1013) {
        Melde(eBildertauschFWebbrowAufruf, 0, 0, Tr(u"Informationen zum Bildertausch"), BildertauschabbruchWebbrow);
        c.ZeigeInfoseite();
        return true;
    }
    return false;
}

void TBildertauschCtrl::SetAbbruchFlag(Byte wo) {
    // 0 stops everything, 3 only the photo import, 4 only the browser call.
    if (wo == 0 || wo == 3) {
        BildertauschabbruchFotos = true;
        // The request is noted only during an import; noted outside one, it would be left over for
        // the next.
        if (InLadeBilder) Bildertauschabbruchangefordert = true;
    }
    if (wo == 0 || wo == 4) BildertauschabbruchWebbrow = true;
}

void TBildertauschCtrl::ResetAbbruchFlag() {
    // Clearing InLadeBilder also lifts the block on closing and on a new import, so this belongs
    // after an import, not into one.
    BildertauschabbruchFotos = InLadeBilder = Bildertauschabbruchangefordert = BildertauschabbruchWebbrow = false;
}

void TBildertauschCtrl::SetClose(bool& canclose) {
    // An attempt to close during an import is refused but asks for the abort. The import stops at
    // one of its next reports, and a later attempt then succeeds. Closing at once would take away
    // the window that the remaining steps report to.
    SetAbbruchFlag(0);
    canclose = !InLadeBilder;
}

// ================================================================ window

TBildertauschForm::TBildertauschForm(TComponent* aowner, TBildertauschCtrl* ctrl) : TqkForm(aowner, false), Ctrl(ctrl) {
    SetCaption(Tr(u"Korvane OP-Fotos"));
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    SetClientSize(748, 526);
    SetHelpContext(kHilfe);
    SetScaled(Winskal().Skal10(this, false));
    Form_norescale = true;

    panelmenue = MenuePanel(this, kMenueBreite);
    auto klick = [this](TObject* s) { panelMenueAllgemeinClick(s); };
    // The returned y is where the next group starts, so the portal group follows below the
    // functions.
    const Integer y = MenueGruppe(this, panelmenue, u"panelgruppefunktionen", Tr(u"Funktionen"), kFunktionen,
                                  std::size(kFunktionen), 8, kMenueBreite, klick, menue);
    MenueGruppe(this, panelmenue, u"panelgruppeportal", Tr(u"von Ferrune:"), kPortal, std::size(kPortal), y, kMenueBreite, klick,
                menue);
    // Keyboard focus entering an entry acts as its click.
    for (TPanel* p : menue) p->OnEnter = [this](TObject* s) { panelMenueAllgemeinClick(s); };

    panelrechts = Flaeche(this, this, u"panelrechts");
    panelrechts->SetAlign(alClient);
    {
        const TKnopfLeiste l = KnopfLeiste(this, panelrechts, u"btnhilfekv4", u"btnabbruchkv4", kHilfe, [this] { btnabbruchkv4Click(); });
        panelbuttons = l.leiste;
        btnhilfekv4 = l.hilfe;
        btnabbruchkv4 = l.beenden;
    }

    pagesBildertausch = Neu<TPageControl>(this, panelrechts, u"pagesBildertausch");
    pagesBildertausch->SetTag(10011);
    pagesBildertausch->SetAlign(alClient);
    auto seite = [this](const char16_t* name, Integer tag) { return Seite(this, pagesBildertausch, name, tag); };
    TabSheetBildertausch_1 = seite(u"TabSheetBildertausch_1", 1001);
    TabSheetBildertausch_2 = seite(u"TabSheetBildertausch_2", 1002);
    // BaueSeite fills seiten[0] for operator photos and seiten[1] for QSL pictures. The named
    // members below are second pointers to the same controls and can only be set after these two
    // calls.
    BaueSeite(0, TabSheetBildertausch_1);
    BaueSeite(1, TabSheetBildertausch_2);
    cBildertausch_nurneuop = seiten[0].nurneu;
    cBildertausch_nurneuqsl = seiten[1].nurneu;
    btnBildertausch_importopfotos = seiten[0].import;
    btnBildertausch_importqslfotos = seiten[1].import;
    lBildertausch_loginop = seiten[0].login;
    lBildertausch_bilderop = seiten[0].bilder;
    lBildertausch_bilder2op = seiten[0].bilder2;
    lBildertausch_loginqsl = seiten[1].login;
    lBildertausch_bilderqsl = seiten[1].bilder;
    lBildertausch_bilder2qsl = seiten[1].bilder2;
    ProgressBildertauschOP = seiten[0].progress;
    progressBildertausch_qsl = seiten[1].progress;

    const Integer b = 530;
    TabSheetBildertausch_3 = seite(u"TabSheetBildertausch_3", 1003);
    TWinControl* p = TabSheetBildertausch_3;
    Kopf(this, p, Tr(u"OP-Fotos oder QSL-Fotos senden"), 8, 8, b);
    Etikett(this, p, Tr(u"Aufruf der Bilder-Tauschbörse im Internet"), 16, 34, b - 16)->Font().SetStyle(fsBold);
    Etikett(this, p,
            Tr(u"Mit dieser Funktion können eigene OP-Fotos und Bilder der eigenen QSL-Karte in das Archiv von Ferrune "
               u"gestellt werden. Die Seite wird im Browser geöffnet; dort meldet man sich an."),
            16, 56, b - 16, 54);
    btnBildertausch_senden = Knopf(this, p, u"btnBildertausch_senden", Tr(u"Internetseite aufrufen"), 16, 120, 220);
    btnBildertausch_senden->OnClick = [this](TObject*) { btnBildertausch_sendenClick(); };

    // Tag 0 is a placeholder; ZeigeBrowserseite sets 1 or 1013 according to the page opened.
    TabSheetBildertausch_4 = seite(u"TabSheetBildertausch_4", 0);
    p = TabSheetBildertausch_4;
    Kopf(this, p, Tr(u"Ferrune im Internet"), 8, 8, b);
    lBildertausch_titelinternet = Etikett(this, p, String(), 16, 40, b - 16, 0, u"lBildertausch_titelinternet");
    lBildertausch_titelinternet->Font().SetStyle(fsBold);
    lbrowserhinweis = Etikett(this, p, Tr(u"Die Seite wurde im Browser geöffnet."), 16, 66, b - 16, 0, u"lbrowserhinweis");

    // The fourth sheet is left out because ZeigeBrowserseite colours the menu for it itself.
    for (TTabSheet* t : {TabSheetBildertausch_1, TabSheetBildertausch_2, TabSheetBildertausch_3})
        t->OnShow = [this](TObject* s) { pagesBildertauschChange(s); };

    OnResize = [this](TObject*) { FormResize(); };
    // Without a controller closing is allowed. The answer is kept in closed, so btnImportClick can
    // tell whether the controls may still be filled.
    OnCloseQuery = [this](TObject*, bool& darf) {
        darf = true;
        if (Ctrl) Ctrl->SetClose(darf);
        closed = darf;
    };
    SchluckeDialogZeichen(this, OldWindowProc);
    // The tabs are hidden because pages are changed through the menu on the left.
    for (TTabSheet* t : {TabSheetBildertausch_1, TabSheetBildertausch_2, TabSheetBildertausch_3, TabSheetBildertausch_4})
        t->SetTabVisible(false);
    pagesBildertausch->SetActivePage(TabSheetBildertausch_1);
    InitForm();
    LayoutObjekt().FormLayoutPages(this, true, true, false);
    // Measured after the layout pass, so the standard size includes its changes.
    // panelMenueAllgemeinClick returns to this size when the user leaves the resizable browser
    // page.
    stdwidth = Width();
    stdheight = Height();
    FormResize();
}

TBildertauschForm::~TBildertauschForm() {
    // The message procedure replaced in the constructor is put back before the window goes.
    if (OldWindowProc) WindowProc = OldWindowProc;
    // Only a controller that still refers to this window is touched. The progress receiver has to
    // go too, since it calls into this object.
    if (Ctrl && Ctrl->Form == this) {
        Ctrl->Form = nullptr;
        Ctrl->OnFortschritt = nullptr;
    }
}

void TBildertauschForm::BaueSeite(Integer i, TTabSheet* t) {
    const bool op = i == 0;
    const Integer b = 530;
    // The suffix completes control names, for example "cBildertausch_nurneu" + "op". The button
    // and the progress bar do not follow this pattern, so their names are written out in full.
    const String k = op ? u"op" : u"qsl";
    TSeite& s = seiten[size_t(i)];
    Kopf(this, t, Tr(op ? u"OP-Fotos" : u"QSL-Fotos"), 8, 8, b);
    Etikett(this, t, Tr(op ? u"Import der OP-Fotos von Ferrune" : u"Import der QSL-Fotos von Ferrune"), 16, 34, b - 16)
        ->Font()
        .SetStyle(fsBold);
    Etikett(this, t,
            Tr(op ? u"Die Fotos kommen aus dem Archiv von Ferrune und werden im Ordner der OP-Fotos gespeichert. Dazu ist eine "
                    u"Verbindung in das Internet notwendig, und Cookies müssen erlaubt sein."
                  : u"Die Bilder kommen aus dem Archiv von Ferrune und werden im Ordner der QSL-Fotos gespeichert. Dazu ist eine "
                    u"Verbindung in das Internet notwendig, und Cookies müssen erlaubt sein."),
            16, 56, b - 16, 36);
    Etikett(this, t,
            Tr(op ? u" Wird die Option \"nur neu hinzugekommene..\" aktiviert, speichert das Programm nur noch nicht vorhandene "
                    u"Fotos, andernfalls auch inzwischen aktualisierte Fotos. In der QSO-Eingabe werden gespeicherte Bilder im "
                    u"kleinen \"Flaggen-Fenster\" angezeigt. "
                  : u" Wird die Option \"nur neu hinzugekommene..\" aktiviert, speichert das Programm nur noch nicht vorhandene "
                    u"Fotos, andernfalls auch inzwischen aktualisierte Fotos. In der QSO-Eingabe werden gespeicherte Bilder über "
                    u"den kleinen Schalter \"qsl\"  angezeigt. "),
            16, 96, b - 16, 54);
    s.nurneu = Box(this, t, u"cBildertausch_nurneu" + k, Tr(u"nur neu hinzugekommene Fotos speichern"), 16, 156, b - 16);
    s.import = Knopf(this, t, op ? u"btnBildertausch_importopfotos" : u"btnBildertausch_importqslfotos",
                     Tr(op ? u"Import der OP-Fotos starten" : u"Import der QSL-Fotos starten"), 16, 184, 260);
    // op is captured by value, as the handler runs long after this method has ended.
    s.import->OnClick = [this, op](TObject*) { btnImportClick(op); };
    s.schrittLogin = Etikett(this, t, Tr(u"Login"), 16, 222, 110);
    s.schrittBilder = Etikett(this, t, Tr(u"Bilder laden"), 16, 242, 110);
    // The step labels and the progress bar stay hidden until the report that loading starts.
    s.schrittLogin->SetVisible(false);
    s.schrittBilder->SetVisible(false);
    s.login = Etikett(this, t, String(), 130, 222, 380, 0, u"lBildertausch_login" + k);
    s.bilder = Etikett(this, t, String(), 130, 242, 380, 0, u"lBildertausch_bilder" + k);
    s.bilder2 = Etikett(this, t, String(), 16, 264, b - 16, 0, u"lBildertausch_bilder2" + k);
    s.progress = Neu<TProgressBar>(this, t, op ? u"ProgressBildertauschOP" : u"progressBildertausch_qsl");
    s.progress->SetBounds(16, 286, b - 16, 12);
    s.progress->SetVisible(false);
    for (size_t j = 0; j < 3; ++j) {
        TPanel* bp = Flaeche(this, t, u"panelBildertausch_" + IntToStr(Integer(j) + 1) + k);
        // Panels 166 wide at a pitch of 172 leave gaps of 6: they start at 16, 188 and 360, and
        // the last one ends at 526. They stay hidden until pictures arrive.
        bp->SetBounds(16 + Integer(j) * 172, 310, 166, 120);
        bp->SetVisible(false);
        auto* im = Neu<TImage>(this, bp, u"ImageBildertausch_" + IntToStr(Integer(j) + 1) + k);
        im->SetBounds(0, 0, 166, 120);
        im->SetStretch(true);
        s.panels[j] = bp;
        s.images[j] = im;
    }
}

TPanel* TBildertauschForm::MenueEintrag(Integer tag) const {
    for (TPanel* p : menue)
        if (p->Tag() == tag) return p;
    return nullptr;
}

void TBildertauschForm::SetzeKnopfText(const String& s) {
    // The caption is also state: btnabbruchkv4Click compares it to decide between aborting and
    // closing. The Update after it repaints at once, which matters because a synchronous download
    // keeps the message loop waiting.
    btnabbruchkv4->SetCaption(Uebersetze(s));
    btnabbruchkv4->Update();
}

void TBildertauschForm::pagesBildertauschChange(TObject* sender) {
    LayoutObjekt().PagesSetMenueColor(this, dynamic_cast<TTabSheet*>(sender), menuechanged);
    SetzeKnopfText(u"Beenden");
}

void TBildertauschForm::FormResize() {
    // Does nothing until the button bar exists.
    if (!panelbuttons) return;
    const Integer cw = panelbuttons->ClientWidth();
    // Both buttons are placed from the right edge. Unscaled, with a bar of 558, an exit button of
    // 100 and a help button of 80, they start at 558 - 100 - 10 = 448 and 448 - 80 = 368.
    btnabbruchkv4->SetLeft(cw - btnabbruchkv4->Width() - Wert2ScreenX(10, eFontFaktorWidth));
    btnhilfekv4->SetLeft(btnabbruchkv4->Left() - btnhilfekv4->Width());
}

void TBildertauschForm::ZeigeBrowserseite(Integer tag) {
    pagesBildertausch->SetActivePage(TabSheetBildertausch_4);
    // The tag is set before the sheet is handed over for colouring the menu, so the sheet already
    // stands for the page being opened.
    TabSheetBildertausch_4->SetTag(tag);
    LayoutObjekt().PagesSetMenueColor(this, TabSheetBildertausch_4, menuechanged);
}

void TBildertauschForm::panelMenueAllgemeinClick(TObject* sender) {
    if (Ctrl) Ctrl->Bildertauschabbruchangefordert = false;
    auto* c = dynamic_cast<TControl*>(sender);
    if (!c) return;
    const Integer tag = c->Tag();
    if (tag <= 1010) {
        // stdwidth is 0 until the constructor is nearly done, so an early click or focus change
        // does not resize the window to nothing.
        if (stdwidth > 0 && (Width() != stdwidth || Height() != stdheight)) SetBounds(Left(), Top(), stdwidth, stdheight);
        SetBorderStyle(bsDialog);
        LayoutObjekt().pagesMenueClick(this, pagesBildertausch, sender);
        return;
    }
    if (tag == 1013) {
        ZeigeBrowserseite(1013);
        // Only the browser page makes the window resizable; the branch above sets the fixed border
        // again.
        SetBorderStyle(bsSizeable);
        TBildertauschCtrlRec r;
        DatenAusForm(r);
        if (Ctrl) {
            Ctrl->OnFortschritt = [this](enumBildertauschFortschritt m, Integer a, Integer g, const String& z, bool& ab) {
                Fortschritt(m, a, g, z, ab);
            };
            Ctrl->BrowserAufruf(r, 1013, false);
        }
    }
}

void TBildertauschForm::btnBildertausch_sendenClick() {
    if (Ctrl) Ctrl->Bildertauschabbruchangefordert = false;
    // The page is shown before the call, because BrowserAufruf reports the title at once and
    // Fortschritt writes it into a label on this page.
    ZeigeBrowserseite(1);
    TBildertauschCtrlRec r;
    DatenAusForm(r);
    if (Ctrl) {
        Ctrl->OnFortschritt = [this](enumBildertauschFortschritt m, Integer a, Integer g, const String& z, bool& ab) {
            Fortschritt(m, a, g, z, ab);
        };
        Ctrl->BrowserAufruf(r, 1, false);
    }
}

void TBildertauschForm::DatenInForm(const TBildertauschCtrlRec& R) {
    // The window only carries the project name along; DatenAusForm returns it, and
    // SpeichereSchalter compares it with the current project.
    iProjektname = R.projektname_s;
    cBildertausch_nurneuop->SetChecked(R.cnurneuop_b);
    cBildertausch_nurneuqsl->SetChecked(R.cnurneuqsl_b);
}

void TBildertauschForm::DatenAusForm(TBildertauschCtrlRec& R) {
    R.projektname_s = iProjektname;
    R.cnurneuop_b = cBildertausch_nurneuop->Checked();
    R.cnurneuqsl_b = cBildertausch_nurneuqsl->Checked();
}

void TBildertauschForm::btnImportClick(bool opfotos) {
    // One run at a time: a press while one goes on starts nothing.
    if (!Ctrl || Ctrl->InLadeBilder) return;
    LayoutObjekt().AusForm(this, nullptr);
    try {
        // The exit button sets this request on every press, even when nothing is running. Left
        // standing, it would make the new import abort at its first reports.
        Ctrl->Bildertauschabbruchangefordert = false;
        TBildertauschCtrlRec r;
        DatenAusForm(r);
        Ctrl->OnFortschritt = [this](enumBildertauschFortschritt m, Integer a, Integer g, const String& z, bool& ab) {
            Fortschritt(m, a, g, z, ab);
        };
        Ctrl->LadeBilder(r, opfotos, nullptr, false);
        if (!closed) DatenInForm(r);
    } catch (const std::exception&) {
    }
    LayoutObjekt().InForm(this, nullptr);
}

void TBildertauschForm::btnabbruchkv4Click() {
    if (Ctrl) Ctrl->Bildertauschabbruchangefordert = true;
    // The window stays open unless a branch below sets mrCancel.
    SetModalResult(mrNone);
    // On the browser page the user is asked first; a "no" leaves everything as it is.
    if (pagesBildertausch->ActivePage() == TabSheetBildertausch_4) {
        if (Messages().qkJaNeinFrage(Tr(u"Bildertausch"), Tr(u"Ferrune"), Tr(u"Bildertausch beenden?"), true))
            SetModalResult(mrCancel);
        return;
    }
    const String k = btnabbruchkv4->Caption();
    // The text is compared with and without "&", as the caption may carry a keyboard shortcut
    // mark. During an import the press only asks for the abort and changes the caption; it then
    // takes another press to close.
    if (k == Tr(u"&Abbrechen") || k == Tr(u"Abbrechen")) {
        SetzeKnopfText(u"Beenden");
        return;
    }
    SetModalResult(mrCancel);
}

void TBildertauschForm::NeuesBild(TSeite& s, Integer aktuell, const String& datei) {
    TPicture neu;
    bool geladen = false;
    try {
        neu.LoadFromFile(datei);
        // A file that cannot be read or has no size leaves the pictures shown so far untouched.
        geladen = neu.Graphic() != nullptr && neu.Width() > 0 && neu.Height() > 0;
    } catch (const std::exception&) {
    }
    if (geladen) {
        // The pictures move one place to the left: the oldest drops out and the newest stands on
        // the right. The order of the three lines matters, since each one overwrites the source of
        // the line before.
        s.images[0]->Picture().Assign(s.images[1]->Picture());
        s.images[1]->Picture().Assign(s.images[2]->Picture());
        s.images[2]->Picture().Assign(neu);
        // Each picture scaled by one factor to fit its panel, centred in it.
        for (size_t j = 0; j < 3; ++j) {
            TImage* im = s.images[j];
            TPanel* p = s.panels[j];
            const Integer w = im->Picture().Width(), h = im->Picture().Height();
            // Places not yet filled have size 0 and are skipped, which also keeps a zero factor
            // out of the divisions below.
            if (w <= 0 || h <= 0) continue;
            // The larger ratio decides, so both sides fit. A picture of 1660 x 600 in a panel of
            // 166 x 120 gives max(5, 10) = 10, hence 166 x 60 at (0, 30). Small pictures are
            // enlarged the same way: 83 x 60 gives 0.5 and fills the panel.
            const double f = std::max(double(h) / std::max<Integer>(1, p->Height()), double(w) / std::max<Integer>(1, p->Width()));
            const Integer nw = Integer(w / f), nh = Integer(h / f);
            im->SetBounds((p->Width() - nw) / 2, (p->Height() - nh) / 2, nw, nh);
            im->Invalidate();
        }
    }
    // aktuell is the number of pictures fetched before this one: 0 reveals the right panel, 1 the
    // middle and 2 the left, in step with the shift above. Later pictures find all three visible.
    if (aktuell >= 0 && aktuell <= 2) s.panels[size_t(2 - aktuell)]->SetVisible(true);
}

void TBildertauschForm::Fortschritt(enumBildertauschFortschritt mode, Integer aktuell, Integer gesamt, const String& zusatz,
                                    bool& Bildertauschabbruch) {
    // This is where a press on the button reaches the import. The flag belongs to the sender, so
    // the request takes effect only when a report comes.
    if (Ctrl && Ctrl->Bildertauschabbruchangefordert) Bildertauschabbruch = true;
    auto label = [](TLabel* l, const String& t) {
        l->SetCaption(t);
        l->Update();
    };
    auto zeile = [&](TSeite& s) {
        // A picture line reads like "(5/12) foto7.jpg ...", with the number also driving the
        // progress bar.
        label(s.bilder2, u"(" + IntToStr(aktuell) + u"/" + IntToStr(gesamt) + u") " + zusatz);
        s.progress->SetPosition(aktuell);
    };
    switch (mode) {
    case eBildertauschFLadeBilderStartOP:
    case eBildertauschFLadeBilderStartQSL:
        SetzeKnopfText(u"Abbrechen");
        // The connection text goes to both pages, so it is the same whichever one is open.
        for (TSeite& s : seiten) label(s.login, Tr(u"suche") + u" " + PortalHost() + u" ...");
        Update();
        break;
    case eBildertauschFLadeBilderLoginOKOP:
    case eBildertauschFLadeBilderLoginOKQSL:
        for (TSeite& s : seiten) label(s.login, Tr(u"ok"));
        break;
    case eBildertauschFLadeBilderLadeStartOP:
    case eBildertauschFLadeBilderLadeStartQSL: {
        TSeite& s = seiten[mode == eBildertauschFLadeBilderLadeStartOP ? 0 : 1];
        // The element type is spelled out because labels and progress bar are different classes
        // and no common type would be deduced.
        for (TControl* c : std::initializer_list<TControl*>{s.schrittLogin, s.schrittBilder, s.progress}) c->SetVisible(true);
        label(s.bilder, Tr(u"Lade Bilder ..."));
        break;
    }
    case eBildertauschFLadeBilderLadeEndeOP: label(lBildertausch_bilderop, Tr(u"beendet")); break;
    case eBildertauschFLadeBilderLadeEndeQSL: label(lBildertausch_bilderqsl, Tr(u"beendet")); break;
    case eBildertauschFLadeBilderBeendetOP:
    case eBildertauschFLadeBilderBeendetQSL: SetzeKnopfText(u"Beenden"); break;
    case eBildertauschFBilderStartOP:
    case eBildertauschFBilderStartQSL: {
        TProgressBar* p = seiten[mode == eBildertauschFBilderStartOP ? 0 : 1].progress;
        p->SetMin(0);
        // The maximum is the total from the start report; the positions set by the picture lines
        // are counted against it.
        p->SetMax(gesamt);
        break;
    }
    case eBildertauschFBilderProgressOP1:
    case eBildertauschFBilderProgressOP2: zeile(seiten[0]); break;
    case eBildertauschFBilderProgressQSL1:
    case eBildertauschFBilderProgressQSL2: zeile(seiten[1]); break;
    // Here zusatz holds the local path of the picture, not a text for display.
    case eBildertauschFBilderBildOP: NeuesBild(seiten[0], aktuell, zusatz); break;
    case eBildertauschFBilderBildQSL: NeuesBild(seiten[1], aktuell, zusatz); break;
    case eBildertauschFBilderEnde:
        // The end report does not say which kind was loaded, so the line is emptied on both pages.
        label(lBildertausch_bilder2op, String());
        label(lBildertausch_bilder2qsl, String());
        break;
    case eBildertauschFWebbrowAufruf: label(lBildertausch_titelinternet, zusatz); break;
    }
}
