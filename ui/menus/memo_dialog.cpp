#include "ui/menus/memo_dialog.h"

#include "core/settings/setup_services.h"
#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/file_system.h"
#include "foundation/message_boxes.h"
#include "foundation/print_service.h"
#include "foundation/ssobject.h"
#include "foundation/system_dialogs.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/sys/paths.h"
#include "ui/layout/layout_basis.h"
#include "ui/menus/dialoge_dienste.h"
#include "ui/menus/druck_dialog.h"
#include "ui/menus/internet_rolle.h"
#include "ui/menus/meldungen.h"
#include "ui/menus/tools_fkt.h"
#include "ui/widgets/qk_layout_dienste.h"
#include "ui/widgets/winskal.h"

#include <fstream>

namespace {

constexpr Integer kMemoDruckNr = 22;

String GlobCall(bool lang, bool unterstrich) {
    if (!oSetups) return String();
    const auto& akt = SetupHooks().AktProjekt;
    return oSetups->GetGlobCall(lang, unterstrich, akt ? akt() : nullptr);
}

// Plain text, one line per line, in the system's code page with CR LF.
void SchreibeText(const TStrings& ts, const String& pfad) {
    TStringList l;
    l.Assign(&ts);
    l.SaveToFile(pfad, TEncoding::Default);
}

bool BeginntMitRtf(const String& pfad) {
    std::ifstream in(StringToUtf8(pfad), std::ios::binary);
    char b[5] = {};
    in.read(b, 5);
    return in.gcount() == 5 && std::string(b, 5) == "{\\rtf";
}

// Characters of a mailto address part that are not left as they are.
String UrlTeil(const String& s) {
    static const char* hex = "0123456789ABCDEF";
    String r;
    for (unsigned char c : StringToUtf8(s)) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
            c == '.' || c == '~' || c == '/' || c == ':') {
            r += Char(c);
        } else {
            r += u'%';
            r += Char(hex[c >> 4]);
            r += Char(hex[c & 15]);
        }
    }
    return r;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Controller

TToolsMemoCtrl::~TToolsMemoCtrl() = default;

void TToolsMemoCtrl::Init(TComponent* aowner_, const String& caption_, TStrings* lines, const String& text,
                          const String& Dateiname_, bool MitSpeichern_, bool MitDrucken_, bool MitEMail_,
                          const String& EMailAdresse_, TRect* Position_, const String& hinweistext_) {
    aowner = aowner_;
    caption = caption_;
    Lines = std::make_unique<TStringList>();
    if (lines) Lines->Assign(lines);
    Text = text;
    Dateiname = Dateiname_;
    MitSpeichern = MitSpeichern_;
    MitDrucken = MitDrucken_;
    MitEMail = MitEMail_;
    EMailAdresse = EMailAdresse_;
    Position = Position_;
    hinweistext = hinweistext_;
}

bool TToolsMemoCtrl::Execute() {
    auto f = std::make_unique<TToolsMemoForm>(aowner, this);
    TToolsMemoCtrlRec r;
    r.caption_s = caption;
    r.text_s = Text;
    r.EMail_en = MitEMail;
    r.Drucken_en = MitDrucken;
    r.Speichern_en = MitSpeichern;
    r.lines = std::make_unique<TStringList>();
    if (Lines) r.lines->Assign(Lines.get());
    r.Dateiname_s = Dateiname;
    r.hinweistext = hinweistext;
    f->DatenInForm(r);  // a file that cannot be loaded leaves here
    if (Position && Position->Bottom > 0) {
        f->SetPosition(poDesigned);
        f->SetBounds(Position->Left, Position->Top, Position->Right - Position->Left + 1,
                     Position->Bottom - Position->Top + 1);
    }
    bool ok = false;
    try {
        ok = f->ShowTransparentModal(nullptr) == mrOk;
        if (ok) {
            f->DatenAusForm(r);
            if (Lines && r.lines) Lines->Assign(r.lines.get());
            Text = r.text_s;
        }
        if (Position) {
            Position->Left = f->Left();
            Position->Top = f->Top();
            Position->Right = f->Left() + f->Width() - 1;
            Position->Bottom = f->Top() + f->Height() - 1;
        }
    } catch (const Exception&) {
        ProtokolliereAusnahme(u"TToolsMemoCtrl.Execute");
        ok = false;
    }
    return ok;
}

bool TToolsMemoCtrl::IstCFD() const { return caption == Uebersetze(u"CFD-Datei"); }

String TToolsMemoCtrl::EigenesCallDateisicher() const { return GlobCall(false, true); }

void TToolsMemoCtrl::SchreibeGemerkt(const String& pfad) {
    if (TSSpeichern) SchreibeText(*TSSpeichern, pfad);
    TSSpeichern.reset();
    speicherDateiname = pfad;
}

void TToolsMemoCtrl::SpeichereDatei(TStrings& ts, TRichEdit* rtf) {
    if (Dateiname.empty()) return;
    if (DateiIstRtf && rtf) {
        // The loaded file keeps its format.
        rtf->Lines().SaveToFile(Dateiname);
        speicherDateiname = Dateiname;
        return;
    }
    TSSpeichern = std::make_unique<TStringList>();
    TSSpeichern->Assign(&ts);
    SchreibeGemerkt(Dateiname);
}

void TToolsMemoCtrl::SpeichereAlsDatei(TStrings& ts, const String& idateiname) {
    Dateiname = idateiname;
    DateiIstRtf = false;
    String vorschlag, ext;
    if (IstCFD()) {
        vorschlag = EigenesCallDateisicher() + u".CFD";
        ext = u"CFD";
    }
    TSSpeichern = std::make_unique<TStringList>();
    TSSpeichern->Assign(&ts);
    const String pfad = SysDialogs().GetSaveDateiname(String(), FileBase().ExtractFileDir(vorschlag),
                                                      FileBase().ExtractFileName(vorschlag), String(), ext);
    if (!pfad.empty()) SchreibeGemerkt(pfad);
}

void TToolsMemoCtrl::SendeAlsEMail(TStrings& ts, const String& idateiname) {
    TSSpeichern = std::make_unique<TStringList>();
    TSSpeichern->Assign(&ts);
    String pfad = idateiname;
    if (!IstCFD()) {
        pfad = SysDialogs().GetSaveDateiname(String(), String(), String(), String(), String());
        if (pfad.empty()) return;
    } else {
        pfad = (oSetups ? oSetups->DirTemp() : String()) + EigenesCallDateisicher() + u".CFD";
    }
    SchreibeGemerkt(pfad);
    Dateiname = pfad;
    DateiIstRtf = false;
    if (!Messages().qkJaNeinFrage(Uebersetze(u"Dateiexport"), Uebersetze(u"E-Mail-Versand"),
                                  Uebersetze(u"Datei per EMail versenden?"), true))
        return;
    if (Messages().qkJaNeinFrage(Uebersetze(u"Dateiexport"), Uebersetze(u"Datei per MAPI versenden?"),
                                 Uebersetze(u"Empfohlen \"JA\", aber: Falls diese Versandart beim ersten Versuch "
                                            u"nicht funktioniert, drücken Sie hier beim nächsten Mal auf \"NEIN\""),
                                 true))
        ToolsMemoFkt().SendeEMailMitAnhang(pfad, EMailAdresse, false, false);
    else
        ToolsMemoFkt().SendeEMailEinfach(pfad, EMailAdresse, false);
}

void TToolsMemoCtrl::Drucke(TRichEdit* re, const String& datname) { ToolsMemoFkt().Drucke(re, datname); }

// ---------------------------------------------------------------------------------------------
// Mail and print

TToolsMemoFkt& ToolsMemoFkt() {
    static TToolsMemoFkt f;
    return f;
}

bool TToolsMemoFkt::Vorbereiten(const String& Dateiname, String& adresse, String& pfad, bool Ordneroffen) {
    const String ordner = GetCurrentDir();
    pfad = Dateiname;
    if (!FileBase().IstRootDir(pfad) && Pos(ordner, pfad) == 0) pfad = ordner + u"/" + Dateiname;
    String a = adresse;
    const bool ok = ToolsFkt().EingabeZeile(Uebersetze(u"Datei mit EMail versenden"),
                                                         Uebersetze(u"An welche EMail-Adresse soll die Datei verschickt werden?"),
                                                         a, String(), false, 0, 0, String());
    SetCurrentDir(ordner);
    if (!ok) return false;
    adresse = a;
    if (Ordneroffen)
        if (const auto& go = MessageDialogHooks().Go2Internet) go(FileBase().ExtractFileDir(pfad));
    return true;
}

void TToolsMemoFkt::SendeEMailMitAnhang(const String& Dateiname, const String& EMailAdresse, bool Ordneroffen,
                                        bool textkopie) {
    String adresse = EMailAdresse, pfad;
    if (!Vorbereiten(Dateiname, adresse, pfad, Ordneroffen)) return;
    const String call = GlobCall(true, true);
    const String betreff = Uebersetze(u"Datei") + u" " + call;
    const String text = Uebersetze(u"In der Anlage dieser EMail befindet sich die Datei von") + u" " + GlobCall(true, false) + u".";
    Internet().SendMail(betreff, text, adresse, u"SMTP:" + adresse, pfad, pfad, Ordneroffen, textkopie);
}

void TToolsMemoFkt::SendeEMailEinfach(const String& Dateiname, const String& EMailAdresse, bool Ordneroffen) {
    String adresse = EMailAdresse, pfad;
    if (!Vorbereiten(Dateiname, adresse, pfad, Ordneroffen)) return;
    // Subject and body are encoded, so that a blank, "&" or "?" in the path stays part of the text.
    const String link = u"mailto:" + adresse + u"?subject=" + UrlTeil(u"Datei von " + GlobCall(false, false)) +
                        u"&body=" +
                        UrlTeil(Uebersetze(u"Fuegen Sie jetzt als EMail-Anlage die folgende Datei ein:") + u" " + pfad);
    if (const auto& go = MessageDialogHooks().Go2Internet) go(link);
}

void TToolsMemoFkt::Drucke(TRichEdit* re, const String& datname) {
    if (!re) return;
    if (!ToolsFkt().DoDruckDialog(kMemoDruckNr, 15, -1, 20, -1, false, String(), 0, 0, 0)) return;
    TPrintSS& ps = PrintSS();
    double l = ps.DruckLRandmm, r = ps.DruckRRandmm, o = ps.DruckORandmm, u = ps.DruckURandmm;
    if (oSetups) {
        const TDruckDialogEinstellung e =
            TDruckDialogEinstellung::Lies(DruckDialogEintrag(*oSetups->getWeitere(), kMemoDruckNr));
        if (e.gueltig) l = e.links, r = e.rechts, o = e.oben, u = e.unten;
    }
    re->SetPageRect(Rect(ps.konvmm2Pix(l, true, true), ps.konvmm2Pix(o, false, true),
                         ps.getPageWidthPix() - ps.konvmm2Pix(r, true, true),
                         ps.getPageHeightPix() - ps.konvmm2Pix(u, false, true)));
    re->Print(datname);
}

// ---------------------------------------------------------------------------------------------
// Form

TToolsMemoForm::TToolsMemoForm(TComponent* aowner, TToolsMemoCtrl* ctrl) : TqkForm(aowner, false), Ctrl(ctrl) {
    SetCaption(u"Notizen");
    SetBorderStyle(bsSizeable);
    SetPosition(poScreenCenter);
    Font().SetName(u"Arial");
    SetClientSize(610, 423);

    panelbuttonskv4 = new TqkPanel(this);
    panelbuttonskv4->SetParent(this);
    panelbuttonskv4->SetBevelOuter(bvNone);
    panelbuttonskv4->SetHeight(46);
    panelbuttonskv4->SetAlign(alBottom);
    panelschalter = new TqkPanel(this);
    panelschalter->SetParent(panelbuttonskv4);
    panelschalter->SetBevelOuter(bvNone);
    panelschalter->SetAlign(alClient);
    auto knopf = [this](TqkBitBtnKind kind, Integer breite, TAlign align, const String& caption) {
        auto* b = new TqkBitBtn(this);
        b->SetParent(panelschalter);
        b->SetqkKind(kind);
        if (!caption.empty()) b->SetCaption(caption);
        b->SetWidth(breite);
        b->SetAlign(align);
        b->SetAlignWithMargins(true);
        b->Margins().SetTop(8);
        b->Margins().SetBottom(8);
        b->Margins().SetLeft(6);
        b->Margins().SetRight(6);
        return b;
    };
    btnabbruchkv4 = knopf(bkCancel, 120, alRight, u"&Abbrechen");
    btnEndekv4 = knopf(bkOK, 90, alRight, u"&OK");
    btnEndekv4->SetModalResult(mrNone);
    btnEndekv4->OnClick = [this](TObject* s) { btnEndekv4Click(s); };
    btnSpeichernKv4 = knopf(bkSpeichernAlsDatei, 110, alLeft, u"als Datei|speichern");
    btnSpeichernKv4->OnClick = [this](TObject* s) { btnSpeichernKv4Click(s); };
    btndruckkv4 = knopf(bkDruck, 110, alLeft, u"");
    btndruckkv4->OnClick = [this](TObject* s) { btndruckkv3Click(s); };
    bkEMailKv4 = knopf(bkExportEMail, 110, alLeft, u"per EMail|versenden");
    bkEMailKv4->OnClick = [this](TObject* s) { bkEMailKv4Click(s); };

    lhinweistext = new TLabel(this);
    lhinweistext->SetParent(this);
    lhinweistext->SetAlign(alTop);
    lhinweistext->SetAlignWithMargins(true);
    lhinweistext->Margins().SetLeft(10);
    lhinweistext->Margins().SetTop(10);
    lhinweistext->Margins().SetRight(10);
    lhinweistext->Margins().SetBottom(10);
    lhinweistext->SetWordWrap(true);
    lhinweistext->SetTransparent(false);
    lhinweistext->SetColor(TColor(13303807));
    lhinweistext->Font().SetName(u"Arial");
    lhinweistext->Font().SetStyle(fsBold);
    lhinweistext->SetShowAccelChar(false);
    lhinweistext->SetVisible(false);

    memo1 = new TMemo(this);
    memo1->SetParent(this);
    memo1->SetAlign(alClient);
    memo1->Font().SetName(u"Courier New");
    memo1->SetScrollBars(ssBoth);
    memo1->SetWordWrap(false);
    memo1->OnKeyPress = [this](TObject* s, Char& k) { Memo1KeyPress(s, k); };
    richedit1 = new TRichEdit(this);
    richedit1->SetParent(this);
    richedit1->Font().SetName(u"Courier New");
    richedit1->SetScrollBars(ssBoth);
    richedit1->SetVisible(false);

    menue = new TPopupMenu(this);
    menue->SetOwnerDraw(true);
    auto eintrag = [this](const String& caption, std::function<void()> tun) {
        auto* m = new TMenuItem(this);
        m->SetCaption(caption);
        if (tun) m->OnClick = [tun](TObject*) { tun(); };
        m->OnMeasureItem = [this, m](TObject*, TCanvas* c, Integer& w, Integer& h) {
            QkPopupMessen(m, c, w, h, GetSkalForm());
        };
        m->OnDrawItem = [this, m](TObject*, TCanvas* c, const TRect& r, bool sel) {
            QkPopupZeichnen(m, c, r, sel, GetSkalForm(), false);
        };
        menue->Items().Add(m);
        return m;
    };
    auto alles = [this] {
        if (richedit1->SelLength() == 0) richedit1->SelectAll();
    };
    MenuItem1 = eintrag(u"zurück", nullptr);
    N10 = eintrag(u"-", nullptr);
    Kopieren1 = eintrag(u"Kopieren", [this, alles] {
        alles();
        richedit1->CopyToClipboard();
    });
    Ausschneiden1 = eintrag(u"Ausschneiden", [this, alles] {
        alles();
        richedit1->CutToClipboard();
    });
    Einfgen1 = eintrag(u"Einfügen", [this] { richedit1->PasteFromClipboard(); });
    Rckgngig7 = eintrag(u"Rückgängig", [this] { richedit1->Undo(); });

    InitForm();
    FormCreate();
}

void TToolsMemoForm::FormCreate() {
    SetScaled(Winskal().Skal10(this, false));
    kv::detail::DialogFormKv4(this, true, true);
    richedit1->SetPopupMenu(menue);
}

TStrings& TToolsMemoForm::SichtbareZeilen() {
    if (richedit1->Visible()) return richedit1->Lines();
    return memo1->Lines();
}

void TToolsMemoForm::DatenInForm(TToolsMemoCtrlRec& R) {
    btndruckkv4->SetVisible(R.Drucken_en);
    btnSpeichernKv4->SetVisible(R.Speichern_en);
    bkEMailKv4->SetVisible(R.EMail_en);
    if (!R.Dateiname_s.empty()) {
        richedit1->SetAlign(alClient);
        richedit1->SetVisible(true);
        memo1->SetVisible(false);
        richedit1->SetPlainText(false);
        richedit1->SetMaxLength(2147483645);
        if (Ctrl) Ctrl->DateiIstRtf = BeginntMitRtf(R.Dateiname_s);
        richedit1->Lines().LoadFromFile(R.Dateiname_s);
    } else {
        if (R.lines) memo1->Lines().Assign(R.lines.get());
        if (!R.text_s.empty()) memo1->SetText(R.text_s);
        memo1->SetAlign(alClient);
        memo1->SetVisible(true);
    }
    if (!R.caption_s.empty()) SetCaption(R.caption_s);
    if (!R.hinweistext.empty()) {
        lhinweistext->SetCaption(R.hinweistext);
        lhinweistext->SetVisible(true);
    }
}

void TToolsMemoForm::DatenAusForm(TToolsMemoCtrlRec& R) {
    if (!R.lines) R.lines = std::make_unique<TStringList>();
    R.lines->Assign(&SichtbareZeilen());
    R.text_s = richedit1->Visible() ? richedit1->Text() : memo1->Text();
    R.Drucken_en = btndruckkv4->Visible();
    R.Speichern_en = btnSpeichernKv4->Visible();
    R.EMail_en = bkEMailKv4->Visible();
    R.caption_s = Caption();
}

void TToolsMemoForm::btnEndekv4Click(TObject*) {
    if (Ctrl) Ctrl->SpeichereDatei(SichtbareZeilen(), richedit1->Visible() ? richedit1 : nullptr);
    SetModalResult(mrOk);
}

void TToolsMemoForm::Memo1KeyPress(TObject*, Char& Key) {
    if (Key != 27) return;
    Key = 0;
    SetModalResult(mrCancel);
}

void TToolsMemoForm::btndruckkv3Click(TObject*) {
    LayoutObjekt().AusForm(panelbuttonskv4, nullptr);
    const String tmp = (oSetups ? oSetups->DirTemp() : String()) + u"MEMO.TMP";
    try {
        if (!richedit1->Visible()) {
            SchreibeText(memo1->Lines(), tmp);
            richedit1->Font().SetName(memo1->Font().Name());
            richedit1->Font().SetSize(10);
            richedit1->SetPlainText(true);
            richedit1->Lines().LoadFromFile(tmp);
        }
        if (Ctrl) Ctrl->Drucke(richedit1, tmp);
    } catch (...) {
        LayoutObjekt().InForm(panelbuttonskv4, nullptr);
        throw;
    }
    LayoutObjekt().InForm(panelbuttonskv4, nullptr);
}

void TToolsMemoForm::btnSpeichernKv4Click(TObject*) {
    if (Ctrl) Ctrl->SpeichereAlsDatei(SichtbareZeilen(), String());
}

void TToolsMemoForm::bkEMailKv4Click(TObject*) {
    if (Ctrl) Ctrl->SendeAlsEMail(SichtbareZeilen(), String());
}
