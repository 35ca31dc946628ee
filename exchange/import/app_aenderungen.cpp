// The logbook changes of the companion app: reading the change file, the check list, and
// applying the chosen changes with the statistics counters in step. UI thread.
#include "exchange/import/app_aenderungen.h"

#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/lifetime.h"
#include "foundation/message_boxes.h"
#include "foundation/ssobject.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/classes.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/stdctrls.h"
#include "storage/table_family.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"
#include "tables/qso/qso_tabelle.h"
#include "ui/layout/layout_basis.h"
#include "ui/rightpanel/statistik_rolle.h"
#include "ui/widgets/control_bau.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_checklistbox.h"
#include "ui/widgets/qk_panel.h"
#include "ui/widgets/winskal.h"

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>

TAppQSOAenderungenFkt* oAppQSOAenderungenFkt = nullptr;
TAppQSOAenderungenFkt& AppQSOAenderungenFkt() { return Gestartet(oAppQSOAenderungenFkt, "TAppQSOAenderungenFkt"); }

namespace {

const char16_t* const kDateiName = u"userlogbuchaenderungen.csv";
// A change file larger than this is not a file of the app and is not read.
constexpr std::uintmax_t kGroesstesDatei = 64u * 1024u * 1024u;
// Fields 4 to 103 hold QSO fields 1 to 100.
constexpr Integer kFelder = 100;

String Ordner(const String& d) {
    if (!d.empty() && d.back() != u'/' && d.back() != u'\\') return d + u"/";
    return d;
}

// The fields of a file line, as ToStrings.WerteCSV reads them (trimmed, freed of enclosing
// quotes), as views that stay valid until the next line is read. A line without quotes, as the
// app writes them, is cut in one pass into views of the line itself: no copy of any field.
class TZeilenFelder {
public:
    // `zeile` must stay as it is while its fields are read.
    void Lies(const String& zeile) {
        f_.clear();
        if (zeile.find(u'"') != String::npos) {
            kopie_ = Strings().WerteCSV(zeile, true);
            for (const String& w : kopie_) f_.emplace_back(w);
            return;
        }
        const Char* const ende = zeile.data() + zeile.size();
        const Char* anfang = zeile.data();
        for (const Char* p = anfang;; ++p) {
            if (p != ende && *p != u';') continue;
            const Char *b = anfang, *e = p;
            while (b < e && *b <= u' ') ++b;  // as Trim
            while (e > b && e[-1] <= u' ') --e;
            f_.emplace_back(b, static_cast<std::size_t>(e - b));
            if (p == ende) break;
            anfang = p + 1;
        }
    }
    // Field n (from 1); empty beyond the line.
    StringView operator()(std::size_t n) const { return n >= 1 && n <= f_.size() ? f_[n - 1] : StringView(); }

private:
    std::vector<StringView> f_;
    std::vector<String> kopie_;
};

// A change line as AenderungenImportieren applies it: the logbook number, the kind and the key,
// and of the QSO fields 1 to 100 only those that are not empty, with the same fields as
// TZeilenFelder reads them. A line without quotes is cut in one pass into views of the line.
class TAenderungsZeile {
    // Four separators side by side, as the line holds them in memory.
    static inline const std::uint64_t kVierTrenner = [] {
        const Char v[4] = {u';', u';', u';', u';'};
        std::uint64_t x;
        std::memcpy(&x, v, sizeof x);
        return x;
    }();

public:
    // `zeile` must stay as it is while its fields are read.
    void Lies(const String& zeile) {
        logbuch_ = art_ = key_ = StringView();
        felder_.clear();
        const Char* const ende = zeile.data() + zeile.size();
        Integer n = 1;  // the number of the field that starts at p
        for (const Char* p = zeile.data();;) {
            const Char* q = p;
            while (q != ende && *q != u';' && *q != u'"') ++q;
            if (q != ende && *q == u'"') {
                LiesMitQuotes(zeile);
                return;
            }
            if (q != p) nimm(n, p, q);
            if (q == ende) break;
            // Most fields of a change line are empty: a run of separators is passed four at a time.
            p = q + 1;
            ++n;
            for (std::uint64_t vier; ende - p >= 4; p += 4, n += 4) {
                std::memcpy(&vier, p, sizeof vier);
                if (vier != kVierTrenner) break;
            }
            for (; p != ende && *p == u';'; ++p) ++n;
        }
    }
    StringView Logbuch() const { return logbuch_; }
    StringView Art() const { return art_; }
    StringView Key() const { return key_; }
    // The QSO fields that are not empty, in their order: number (1 to 100), value.
    const std::vector<std::pair<Integer, StringView>>& Felder() const { return felder_; }

private:
    void nimm(Integer n, const Char* b, const Char* e) {
        while (b < e && *b <= u' ') ++b;  // as Trim
        while (e > b && e[-1] <= u' ') --e;
        if (b != e) setze(n, StringView(b, static_cast<std::size_t>(e - b)));
    }
    void setze(Integer n, StringView w) {
        if (n == 1) logbuch_ = w;
        else if (n == 2) art_ = w;
        else if (n == 3) key_ = w;
        else if (n <= kFelder + 3) felder_.emplace_back(n - 3, w);
    }
    void LiesMitQuotes(const String& zeile) {
        logbuch_ = art_ = key_ = StringView();
        felder_.clear();
        kopie_ = Strings().WerteCSV(zeile, true);
        for (std::size_t i = 0; i < kopie_.size(); ++i) {
            if (!kopie_[i].empty()) setze(static_cast<Integer>(i) + 1, kopie_[i]);
        }
    }
    StringView logbuch_, art_, key_;
    std::vector<std::pair<Integer, StringView>> felder_;
    std::vector<String> kopie_;
};

// The logbook objects of the file's logbooks, found once by their number.
class TLogbuecher {
public:
    TdbProject* Finde(StringView nrText) {
        // The lines of one logbook follow each other.
        if (letzter_ != cache_.end() && StringView(letzter_->first) == nrText) return letzter_->second.get();
        auto it = cache_.find(nrText);
        if (it != cache_.end()) {
            letzter_ = it;
            return it->second.get();
        }
        std::unique_ptr<TdbProject> p;
        const Integer nr = StrToIntDef(Trim(nrText), 0);
        if (nr > 0) {
            p = std::make_unique<TdbProject>(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
            // FindeNr leaves the object on its previous record when it misses: check the number.
            if (!p->FindeNr(nr) || p->autore() != nr) p.reset();
        }
        TdbProject* r = p.get();
        letzter_ = cache_.emplace(String(nrText), std::move(p)).first;
        return r;
    }

private:
    using TListe = std::map<String, std::unique_ptr<TdbProject>, std::less<>>;
    TListe cache_;
    TListe::iterator letzter_ = cache_.end();
};

// The QSO table and statistics bracket of the logbook the lines work on; reopened only when the
// logbook changes from one line to the next.
class TLogbuchTabellen {
public:
    ~TLogbuchTabellen() { Schliesse(); }
    TdbQSO* Fuer(TdbProject* p) {
        if (p == p_) return qso_.get();
        Schliesse();
        p_ = p;
        qso_ = std::make_unique<TdbQSO>(&p->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        Statistik().StatistikCache(p, true);
        cache_ = std::make_unique<TCacheKlammer>(*qso_, true, true);
        // A change writes the record and only the columns it changes.
        qso_->NurGeaenderteSpalten(true);
        return qso_.get();
    }
    void Schliesse() {
        if (!p_) return;
        qso_->NurGeaenderteSpalten(false);
        cache_.reset();
        qso_.reset();
        Statistik().StatistikCache(p_, false);
        p_ = nullptr;
    }

private:
    TdbProject* p_ = nullptr;
    std::unique_ptr<TdbQSO> qso_;
    std::unique_ptr<TCacheKlammer> cache_;
};

bool LiesDatei(const String& datei, TStringList& zeilen) {
    std::error_code ec;
    const std::filesystem::path pfad(StringToUtf8(datei));
    if (!std::filesystem::is_regular_file(pfad, ec)) return false;
    if (std::filesystem::file_size(pfad, ec) > kGroesstesDatei) {
        Tssobject().ssProt(u"App-Import: Datei zu groß " + datei);
        return false;
    }
    try {
        zeilen.LoadFromFile(datei);
        return true;
    } catch (const Exception&) {
        ProtokolliereAusnahme(u"TAppQSOAenderungenFkt.LiesDatei");
        return false;
    }
}

}  // namespace

String TAppQSOAenderungenFkt::Datei(bool tempimport) {
    return Ordner(tempimport ? Setups().DirTemp() : Setups().getDirs()->DirImport) + kDateiName;
}

void TAppQSOAenderungenFkt::LeseAppLogAenderungensdatei(std::vector<TAppQSOAenderung>& ts, bool tempimport) {
    ts.clear();
    TStringList zeilen;
    if (!LiesDatei(Datei(tempimport), zeilen)) return;
    TLogbuecher logbuecher;
    std::unique_ptr<TdbQSO> qso;
    TdbProject* offen = nullptr;
    TZeilenFelder feld;
    for (Integer i = 0; i < zeilen.Count(); ++i) {
        const String zeile = zeilen[i];
        if (Trim(zeile).empty()) continue;
        TAppQSOAenderung a;
        a.zeile = zeile;
        feld.Lies(a.zeile);
        TdbProject* p = logbuecher.Finde(feld(1));
        if (p) {
            a.logbuchDa = true;
            a.logbuch = p->Name();
            if (feld(2) != u"+") {
                if (p != offen) {
                    qso = std::make_unique<TdbQSO>(&p->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
                    offen = p;
                }
                if (!feld(3).empty() && qso->FindWithHauptKeyStr(String(feld(3)))) {
                    a.datum = qso->LbGet(1);
                    a.call = qso->LbGet(2);
                } else {
                    a.datum = a.call = u"?";
                }
            }
        } else {
            a.logbuch = u"?" + String(feld(1));
        }
        ts.push_back(std::move(a));
    }
}

String TAppQSOAenderungenFkt::ListenText(const TAppQSOAenderung& a) {
    TZeilenFelder feld;
    feld.Lies(a.zeile);
    String s = u"Log:" + Strings().PadCut(a.logbuch, 10, false) + u" ";
    const StringView art = feld(2);
    if (!a.logbuchDa) {
        s += u" " + Uebersetze(u"Logbuch nicht gefunden") + u" (" + String(feld(1)) + u")";
    } else if (art == u"+") {
        s += u" " + Uebersetze(u"NEU") + u" " + String(feld(4)) + u" " + String(feld(5));
    } else if (art == u"-") {
        s += u" " + Uebersetze(u"GELÖSCHT") + u" " + a.datum + u" " + a.call;
    } else {
        s += u" " + Uebersetze(u"geändert") + u" " + a.datum + u" " + a.call + u" : ";
        for (Integer n = 1; n <= kFelder; ++n) {
            if (n == 59) continue;
            const StringView w = feld(std::size_t(n + 3));
            if (!w.empty()) (s += w) += u",";
        }
        s.pop_back();
    }
    return s;
}

TAppQSOAenderungenErgebnis TAppQSOAenderungenFkt::AenderungenImportieren(const std::vector<String>& ts) {
    TAppQSOAenderungenErgebnis e;
    TLogbuecher logbuecher;
    TLogbuchTabellen tabellen;
    TAenderungsZeile feld;
    String wert;
    for (const String& zeile : ts) {
        feld.Lies(zeile);
        // A line whose logbook does not exist changes no logbook.
        TdbProject* p = logbuecher.Finde(feld.Logbuch());
        if (!p) continue;
        TdbQSO& q = *tabellen.Fuer(p);
        // An empty field changes nothing.
        auto setzeFelder = [&] {
            for (const auto& [n, w] : feld.Felder()) {
                wert.assign(w);
                q.LbSet(n, wert);
            }
        };
        const StringView art = feld.Art();
        const String key(feld.Key());
        if (art == u"+") {
            q.Clear();
            setzeFelder();
            if (q.Add(eDBChangeStd, true)) {
                ++e.neu;
                Statistik().StatistikAdd(p, q);
            }
            continue;
        }
        // The key reaches the table only as the value searched for. A change reads only the
        // QSO's record and writes the record and the columns of the fields it changes.
        if (key.empty() || !(art == u"-" ? q.FindWithHauptKeyStr(key) : q.FindeZumAendern(key))) continue;
        Statistik().StatistikSub(p, q);
        if (art == u"-") {
            if (q.Loesche()) ++e.geloescht;
            else Statistik().StatistikAdd(p, q);  // still there: counted again
            continue;
        }
        setzeFelder();
        if (q.Change(eDBChangeStd)) {
            ++e.geaendert;
        } else {
            // The stored QSO stays as it was: read it back and count it again.
            q.FindWithHauptKeyStr(key);
        }
        Statistik().StatistikAdd(p, q);
    }
    return e;
}

// ---------------------------------------------------------------------------------------------

TAppQSOAenderungenCtrl& TAppQSOAenderungenCtrl::init(TComponent* aowner_, bool tempimport_) {
    aowner = aowner_;
    tempimport = tempimport_;
    return *this;
}

bool TAppQSOAenderungenCtrl::Execute() {
    NurUIThread("TAppQSOAenderungenCtrl.Execute");
    std::unique_ptr<TAppQSOAenderungenForm> f;
    bool ok = false;
    rec_ = TAppQSOAenderungenCtrlRec{};
    try {
        f = std::make_unique<TAppQSOAenderungenForm>(aowner, this);
        AppQSOAenderungenFkt().LeseAppLogAenderungensdatei(rec_.liste_ts, tempimport);
        f->DatenInForm();
        ok = f->ShowTransparentModal(nullptr) == mrOk;
        if (ok) {
            f->DatenAusForm();
            const TAppQSOAenderungenErgebnis e = AppQSOAenderungenFkt().AenderungenImportieren(rec_.liste_ts_ergebnis);
            Messages().qkHinweis(Uebersetze(u"App-Import"), Uebersetze(u"Log-Änderungen"),
                                 IntToStr(e.geaendert) + u" " + Uebersetze(u"QSOs wurden geändert") + u", " +
                                     IntToStr(e.neu) + u" " + Uebersetze(u"neu hinzugefügt") + u", " +
                                     IntToStr(e.geloescht) + u" " + Uebersetze(u"gelöscht"),
                                 false);
        }
    } catch (const Exception&) {
        ProtokolliereAusnahme(u"TAppQSOAenderungenCtrl.Execute");
    }
    f.reset();
    rec_ = TAppQSOAenderungenCtrlRec{};
    return ok;
}

TAppQSOAenderungenForm::TAppQSOAenderungenForm(TComponent* aowner, TAppQSOAenderungenCtrl* ctrl)
    : TqkForm(aowner, false), Ctrl(ctrl) {
    SetName(u"AppQSOAenderungenForm");
    SetCaption(u"Ergebnis des Drucks");
    SetBorderStyle(bsSizeable);
    SetPosition(poScreenCenter);
    SetClientSize(720, 520);
    auto panel = [&](TWinControl* p, const String& name, TAlign al, Integer h) {
        auto* x = Neu<TqkPanel>(this, p, name);
        x->SetBevelOuter(bvNone);
        x->SetShowCaption(false);
        x->SetAlign(al);
        if (h > 0) x->SetHeight(h);
        return x;
    };
    auto* kopf = panel(this, u"panelCaptions", alTop, 62);
    // The heading sits on the caption area itself: the layout hides a caption panel of its own
    // in the newer styles, and the window would show only its sub-heading.
    auto* l1 = Neu<TLabel>(this, kopf, u"lCaption1");
    l1->SetBounds(12, 6, 600, 22);
    l1->SetCaption(u"Liste der Zuvuzevänderungen");
    l1->Font().SetStyle(fsBold);
    l1->Font().SetHeight(-17);
    auto* kopf2 = panel(kopf, u"panelCaption2", alBottom, 26);
    auto* l2 = Neu<TLabel>(this, kopf2, u"lCaption2");
    l2->SetBounds(12, 4, 600, 20);
    l2->SetCaption(u"Zuvuzevänderungen übernehmen");
    auto* knoepfe = panel(this, u"panelbuttonskv4", alBottom, 46);
    auto* schalter = panel(knoepfe, u"panelschalter", alRight, 0);
    schalter->SetWidth(140);
    btnEndeKv4 = Neu<TqkBitBtn>(this, schalter, u"btnEndeKv4");
    btnEndeKv4->SetBounds(8, 8, 120, 30);
    btnEndeKv4->SetqkKind(bkOK);
    btnEndeKv4->SetModalResult(mrNone);
    btnEndeKv4->OnClick = [this](TObject*) { btnEndeKv3Click(); };
    auto* allgemein = panel(this, u"panelAllgemein", alClient, 0);
    liste = Neu<TqkCheckListBox>(this, allgemein, u"liste");
    liste->SetBounds(8, 8, 700, 380);
    liste->SetAnchors(TAnchors(akLeft) | akTop | akRight | akBottom);
    lalleauswaehlen = Neu<TLabel>(this, allgemein, u"lalleauswaehlen");
    lalleauswaehlen->SetBounds(8, 398, 140, 20);
    lalleauswaehlen->SetCaption(u"alle auswählen");
    lalleauswaehlen->SetAnchors(TAnchors(akLeft) | akBottom);
    lalleauswaehlen->OnClick = [this](TObject*) {
        for (Integer i = 0; i < liste->Items().Count(); ++i) liste->SetChecked(i, true);
    };
    lalleabwaehlen = Neu<TLabel>(this, allgemein, u"lalleabwaehlen");
    lalleabwaehlen->SetBounds(160, 398, 140, 20);
    lalleabwaehlen->SetCaption(u"alle abwählen");
    lalleabwaehlen->SetAnchors(TAnchors(akLeft) | akBottom);
    lalleabwaehlen->OnClick = [this](TObject*) {
        for (Integer i = 0; i < liste->Items().Count(); ++i) liste->SetChecked(i, false);
    };
    for (TLabel* l : {lalleauswaehlen, lalleabwaehlen}) {
        l->Font().SetStyle(fsUnderline);
        l->SetCursor(crHandPoint);
    }
    InitForm();
    SetScaled(Winskal().Skal10(this, false));
    LayoutObjekt().FormLayout(this, true, true);
}

void TAppQSOAenderungenForm::DatenInForm() {
    liste->Items().Clear();
    for (const TAppQSOAenderung& a : Ctrl->Rec().liste_ts) {
        liste->Items().Add(TAppQSOAenderungenFkt::ListenText(a));
        liste->SetChecked(liste->Items().Count() - 1, a.logbuchDa);
    }
}

void TAppQSOAenderungenForm::DatenAusForm() {
    TAppQSOAenderungenCtrlRec& r = Ctrl->Rec();
    r.liste_ts_ergebnis.clear();
    for (std::size_t i = 0; i < r.liste_ts.size() && Integer(i) < liste->Items().Count(); ++i)
        if (liste->Checked(Integer(i)) && r.liste_ts[i].logbuchDa) r.liste_ts_ergebnis.push_back(r.liste_ts[i].zeile);
}

void TAppQSOAenderungenForm::btnEndeKv3Click() {
    for (Integer i = 0; i < liste->Items().Count(); ++i)
        if (liste->Checked(i)) {
            SetModalResult(mrOk);
            return;
        }
    if (Messages().qkJaNeinFrage(Uebersetze(u"QSO-Übernahme"), Uebersetze(u"Keine Bestätigung?"),
                                 Uebersetze(u"Es wurden keine QSOs angehakt für die Übernahme. Wollen Sie das nachholen?"),
                                 true))
        return;
    SetModalResult(mrOk);
}
