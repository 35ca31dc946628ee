// The QSO list controller: binding, start key, calculated columns, rows and clean-up.
#include "log/list/qso_liste.h"

#include "core/facade/program_facade.h"
#include "core/settings/general_switches.h"
#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "foundation/global_routines.h"
#include "foundation/ssobject.h"
#include "foundation/string_toolkit.h"
#include "platform/db/db_query.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "storage/db_treiber.h"
#include "storage/project/project_records.h"
#include "tables/calls/call_table.h"
#include "tables/columns/caption_text.h"
#include "tables/prefix/prefix_finder.h"
#include "tables/prefix/prefix_object.h"
#include "tables/projects/project.h"
#include "tables/projects/row_text.h"
#include "tables/qso/qso_tabelle.h"
#include "ui/browser/qkbrow.h"
#include "ui/layout/layout_basis.h"
#include "ui/lists/dbliste.h"
#include "ui/lists/such_panel.h"
#include "platform/vcl/dbcgrids.h"
#include "ui/widgets/qk_paintdbctrlgrid.h"
#include "ui/widgets/qk_form.h"

#include <cmath>
#include <typeinfo>
#include <cstddef>
#include <cstring>

namespace {

// Gives null for a data set of another type and for null, which turns TZeilenLink into a no-op.
TFDQuery* Abfrage(TDataSet* d) { return dynamic_cast<TFDQuery*>(d); }

// Links a table object to the row of a data set for one step; unlinks on every path.
struct TZeilenLink {
    TdbBase& db;
    // Tells the user of the link whether the row is bound; DoBrowBuildRow loads the row by its
    // reference when it is not.
    bool an = false;
    TZeilenLink(TdbBase& d, TDataSet* ds) : db(d) {
        if (TFDQuery* q = Abfrage(ds)) {
            db.LinkTable(q);
            an = true;
        }
    }
    ~TZeilenLink() {
        if (an) db.UnLinkTable();
    }
    // A copy would unlink the same table a second time.
    TZeilenLink(const TZeilenLink&) = delete;
    TZeilenLink& operator=(const TZeilenLink&) = delete;
};

// Flags appear in two cases: the setting is on and the view is eShowZuvuzev, or the list shows
// icons, whatever the setting says.
bool Flaggen(enumShowLogWas was, const TqkBrow* b) {
    return (oSetups && Setups().getAnimation()->Flaggenlist && was == eShowZuvuzev) || (b && b->brLayout == ebrLayoutIcons);
}


// The text is made with a comma, which is then exchanged for the separator of the format settings:
// "14,2000" becomes "14.2000" where that is a point.
String Frequenz(double f, Integer breite, Integer stellen) {
    String s = Strings().PunktStr(f, breite, stellen, u',');
    const Char dez = FormatSettings.DecimalSeparator;
    if (dez != u',')
        for (Char& c : s)
            if (c == u',') c = dez;
    return s;
}

}  // namespace

// A QSO field as a number ("14,200" and "14.200" alike); 0 when it is none.
double QSOFeldZahl(const String& s) {
    String t = Trim(s);
    for (Char& c : t)
        if (c == u',') c = u'.';
    try {
        // stod reads the number at the start and ignores what follows, so "14.2 MHz" gives 14.2.
        // Text without a number, or one out of range, throws and ends as 0.
        return t.empty() ? 0.0 : std::stod(StringToUtf8(t));
    } catch (const std::exception&) {
        // No number: the column or cell shows 0.
        return 0.0;
    }
}

// =============================================================================================
// Construction

TDatenQSOBrowPrimCtrl::TDatenQSOBrowPrimCtrl(Integer id, TqkBrow* b, bool Uebernahme_, TdbProject* p, TdbBase* browdbfeld,
                                             TqkForm* Skalform, enumLbWas was)
    : TDatenBrowCtrl(b, Uebernahme_, browdbfeld, Skalform, ebrLayoutLang), dbProjectFest(p), eLbWas(was) {
    ID = id;
    // While this is true, Aufraeumen does not write the column widths back to the logbook.
    Aufraeumenohnespalten = true;
    if (!brow) return;
    brow->brThemaMusterID = eThemaMusterIDQSO;
    // The handlers hold this object's address, so the destructor has to take them off the list,
    // which may live longer.
    brow->OnBrowEditorModusSave = [this](TObject* s, const String& h, const String& v) { DoBrowEditorModusSave(s, h, v); };
    brow->OnBrowTextSelectCell = [this](TObject* s, Integer c, Integer r, const String& h) { return DoBrowTextSelectCell(s, c, r, h); };
    brow->OnBrowTextausZelle = [this](TObject* s, Integer c, Integer r, const String& v) { DoBrowTextausZelle(s, c, r, v); };
    brow->OnCalcFields = [this](TDataSet* d) { DoBrowCalcFields(d); };
    brow->DatumZeichen = true;
    brow->OhneDrag = true;
    HaengePanelMaler();
    VerbindeKarten();
    // Without this switch the constructor ends here: the list has its handlers but no data until
    // reinit is called.
    if (!KV7Fkt(eKV7FktAllg)) return;
    if (browdbfeld && p) {
        // The former state is remembered and put back, rather than set to false, because the
        // caller may have blocked the access itself.
        const bool gesperrt = brow->Datenzugriff_gesperrt;
        brow->Datenzugriff_gesperrt = true;
        String caption, anzahl;
        try {
            reinit(ID, caption, anzahl, was, eShowZuvuzev, false, false, p, dynamic_cast<TdbQSO*>(browdbfeld), false, 0, String(),
                   String());
        } catch (...) {
            // The list's data access is given back also when the start failed; the caller hears of it.
            brow->Datenzugriff_gesperrt = gesperrt;
            throw;
        }
        brow->Datenzugriff_gesperrt = gesperrt;
    }
    // Lists 39 and 41: the user may move the columns.
    if (id == 39 || id == 41) VerbindeSpaltenVerschieben();
}

// Aufraeumen comes first, as it still needs the list, the row objects and the driver. Its
// exceptions are logged here, since one leaving a destructor would end the program.
TDatenQSOBrowPrimCtrl::~TDatenQSOBrowPrimCtrl() {
    try {
        if (!EndeOhneAufraeumen) Aufraeumen(true);
    } catch (const std::exception&) {
        ProtokolliereAusnahme(u"TDatenQSOBrowPrimCtrl.Destroy");
    }
    // Aufraeumen frees the driver on one of its paths only; if it did so, the pointer is null and
    // this does nothing.
    GibInitTreiberFrei();
    if (brow) {
        TrenneSpaltenVerschieben();
        TrenneKarten();
        if (auto* dl = dynamic_cast<TqkBrowDBListe*>(brow->BrowDBListeCtrl.get()); dl && dl->Grid && malerAlt_)
            dl->Grid->OnPaintPanel = malerAlt_;
        brow->OnBrowEditorModusSave = nullptr;
        brow->OnBrowTextSelectCell = nullptr;
        brow->OnBrowTextausZelle = nullptr;
        brow->OnCalcFields = nullptr;
    }
    EntferneDBFelder(true);
}

// Gives the QSO object that is used for one row after another, made at first use. Needs
// dbProjectFest. The reference holds until the object is reset, as in reinit, Aufraeumen or here,
// so it must not be kept across those calls.
TdbQSO& TDatenQSOBrowPrimCtrl::RowQSO() {
    // With a forced driver type, an object that was made for another type is dropped and built
    // again below.
    if (dbQSOBuildrow && ForceTreiberTyp && dbQSOBuildrow->getDB() && !dbQSOBuildrow->getDB()->trCheckTreiberTyp(FTreiberTyp))
        dbQSOBuildrow.reset();
    if (!dbQSOBuildrow)
        dbQSOBuildrow = std::make_unique<TdbQSO>(&dbProjectFest->QSOSicht(), eLbWas, eDBFlushNein,
                                                 ForceTreiberTyp ? FTreiberTyp : eTreiberSQLite);
    return *dbQSOBuildrow;
}

// Kept from row to row: FlaggenNummer and the country column first test whether it already stands
// at the row's DXCC.
TdbPrefix& TDatenQSOBrowPrimCtrl::RowPrefix() {
    if (!dbPrefixBuildrow) dbPrefixBuildrow = std::make_unique<TdbPrefix>(ePrefix);
    return *dbPrefixBuildrow;
}

// Kept from row to row, so that CallbookZuZeile can skip the lookup when the same call follows
// again.
TdbCall& TDatenQSOBrowPrimCtrl::RowCall() {
    if (!dbCallBuildrow) dbCallBuildrow = std::make_unique<TdbCall>(eCallCB, eTreiberSQLite, eDBFlushNein);
    return *dbCallBuildrow;
}

// =============================================================================================
// Binding

void TDatenQSOBrowPrimCtrl::reinit(TdbProject* logbuch, TdbQSO* qso, Integer keynr, const String& lkey, const String& hkey,
                                   String& caption, String& anzahl) {
    // A controller without a number becomes list 39; one that has a number keeps it.
    reinit(ID ? ID : 39, caption, anzahl, eLbLog, eShowZuvuzev, false, false, logbuch, qso, false, keynr, lkey, hkey);
}

// Binds the list to a logbook in a fixed order: free the old driver, store the view, choose the
// start key, set the layouts, start the browser, add calculated fields, count, then match sort
// entry and search box. The fields are stored first because RowQSO and the later steps read them.
void TDatenQSOBrowPrimCtrl::reinit(Integer id, String& caption, String& AnzEintraege, enumLbWas was, enumShowLogWas show,
                                   bool mitInit, bool anderetabelle, TdbProject* p, TdbQSO* dbQSOBrow, bool reinitfields,
                                   Integer rkey, const String& rlkey, const String& rhkey) {
    // The table a former reinit opened is given back before the new one opens.
    GibInitTreiberFrei();
    ID = id;
    eLbWas = was;
    eShowLogWas = show;
    mitinit = mitInit;
    dbProjectFest = p;
    // Caption and count text stay as the caller passed them when there is no list or no logbook.
    if (!brow || !p) return;
    const Byte typ = p->DateiTyp();
    if (auto* dl = dynamic_cast<TqkBrowDBListe*>(brow->BrowDBListeCtrl.get()))
        dl->adifbrow = typ == 7 || typ == 14 || typ == 15 || typ == 16;
    // The old row object still belongs to the former logbook or view, so it is replaced at once by
    // one for the new values.
    dbQSOBuildrow.reset();
    RowQSO();

    // The start key.
    const TLZuvuzev ll = p->getLL_();
    const bool auswertung = p->GetTyp() == eProjectAuswertung;
    const bool esc = oSetups && Setups().getWeitere()->DatumESC;
    // Column 83 is the start only for a logbook that is no evaluation and has DatumESC set;
    // otherwise it is column 1. The next line turns the column into a key number.
    const Integer start = auswertung ? 1 : esc ? 83 : 1;
    Integer key = p->GlobCNr2KeyNr_neu(start, was == eLbFiEingereicht || was == eLbFiBestaetigt || was == eLbFiGesperrt);
    auto gespeichert = [&](Integer k) {
        // A stored key counts only if the logbook has that index: with LBIndexe 12, a stored 5 is
        // used and a stored 15 is ignored.
        if (k != 0 && k <= ll.LBIndexe) key = k;
    };
    switch (show) {
    case eShowEingang:
    case eShowLogCheckKomfortsuche:
    case eShowLogCheckSchnellsuche: {
        const bool lc = show != eShowEingang;
        if (typ == 9 || lc) {
            const Integer idx = p->GlobCNr2SortListIndex(2, lc, false);
            // The entries of the sort list map to keys with an offset of 5, so index 3 gives key
            // 8.
            key = idx + 5;
        } else {
            key = 2;
        }
        break;
    }
    case eShowFiGesamt: gespeichert(ll.LBAktSchluessel); break;
    default: break;
    }
    // Limits the key to the indexes there are: with 10 indexes, key 12 becomes 10, and a key of 0
    // or below becomes 1.
    const Integer indexe = was == eLbQSO ? ll.QSOIndexe : ll.LBIndexe;
    if (indexe > 0 && key > indexe) key = indexe;
    if (key <= 0) key = 1;
    // Set after the limits, so a key given by the caller is taken as it is.
    if (rkey != 0) key = rkey;

    // Views and look of the new layout.
    if (KV7Fkt(eKV7FktAllg)) {
        brow->brLayoutListe1Name = Uebersetze(u"Balken");
        brow->brLayoutListe1ItemWidth = 0;
        brow->brLayoutListe1ItemHeight = 30;
        brow->brThemaMusterID = eThemaMusterIDNone;
        if (brow->BrowDBListeCtrl) {
            bool resized = false;
            brow->BrowDBListeCtrl->SetDBListeHeaderPanelGroesse(id == 20 || id == 63, resized);
        }
    }
    // The setting Blinde keeps the old views even when the new layout is switched on.
    const bool neu = KV7Fkt(eKV7FktLayout) && !(oSetups && Setups().getLayout()->Blinde);
    const enumsetbrLayoutInhalt alle =
        brLayoutBit(ebrLayoutLang) | brLayoutBit(ebrLayoutKurz) | brLayoutBit(ebrLayoutIcons) | brLayoutBit(ebrLayoutListe1);
    const enumsetbrLayoutInhalt alt = brLayoutBit(ebrLayoutLang) | brLayoutBit(ebrLayoutKurz) | brLayoutBit(ebrLayoutIcons);
    // Sets the layouts the user can choose from. In the new layout, lists 20, 54 and 63 have the
    // bar view only and 33 to 36 have no icons. It is a lambda because both branches below need it
    // after opening the table and before InitBrowser.
    auto ansichten = [&] {
        if (auswertung) {
            if (neu) brow->InitAnsichtDirekt(alle, brow->brLayout);
            else brow->InitAnsichtDirekt(brLayoutBit(ebrLayoutLang) | brLayoutBit(ebrLayoutKurz), ebrLayoutLang);
        } else if (!neu) {
            brow->InitAnsichtDirekt(alt, ebrLayoutLang);
        } else if (id == 20 || id == 63 || id == 54) {
            brow->InitAnsichtDirekt(brLayoutBit(ebrLayoutListe1), ebrLayoutListe1);
        } else if (id >= 33 && id <= 36) {
            brow->InitAnsichtDirekt(brLayoutBit(ebrLayoutLang) | brLayoutBit(ebrLayoutKurz) | brLayoutBit(ebrLayoutListe1),
                                    brow->brLayout);
        } else {
            brow->InitAnsichtDirekt(alle, brow->brLayout);
        }
    };

    // The range limits belong to the caller's key; without rkey, rlkey and rhkey are ignored.
    const TKeyStr lk = rkey != 0 ? Strings().Str2KeyStr(rlkey) : TKeyStr{};
    const TKeyStr hk = rkey != 0 ? Strings().Str2KeyStr(rhkey) : TKeyStr{};
    // Another name for the member, so a driver that Open stores here is later freed by
    // GibInitTreiberFrei.
    TdbTreiber*& treiber = initTreiber_;
    if (auswertung) {
        if (mitInit && oDatQSO) oDatQSO->Open(&p->QSOSicht(), was, treiber, eTreiberSQLite);
        ansichten();
        // Sorted by date with the year box visible, the list starts with its data access blocked;
        // the year itself is chosen further down, in the sort entry loop. The former state is put
        // back right after the start.
        const bool sperren = (key == kKeyDatum || key == kKeyDatumESC) && brow->cSuchfeldJahrVisible;
        const bool gesperrt = brow->Datenzugriff_gesperrt;
        if (sperren) brow->Datenzugriff_gesperrt = true;
        brow->InitBrowser(id, dbQSOBrow, static_cast<Word>(key), nullptr, false, TKeyStr{}, TKeyStr{}, true, SkalForm,
                          reinitfields, false, true, true);
        if (sperren) brow->Datenzugriff_gesperrt = gesperrt;
        brow->dbFeld = dbQSOBrow;
    } else if (show == eShowLogCheckKomfortsuche) {
        brow->dbFeld = dbQSOBrow;
        if (anderetabelle && brow->BrowDBGridCtrl) brow->BrowDBGridCtrl->InitDataSource(true);
        if (neu) brow->InitAnsichtDirekt(alle, brow->brLayout);
        else brow->InitAnsichtDirekt(alt, ebrLayoutLang);
        // The browser starts under its own list number here: 68 or 41 in direct mode, 42
        // otherwise. The steps below go on testing the id that was passed in.
        const Integer nr = LCdirektmode && KV7Fkt(eKV7FktAllg) ? 68 : LCdirektmode ? 41 : 42;
        brow->InitBrowser(nr, dbQSOBrow, static_cast<Word>(key), nullptr, false, TKeyStr{}, TKeyStr{}, true, SkalForm,
                          reinitfields, false, true, true);
    } else {
        if (mitInit && oDatQSO) oDatQSO->Open(&p->QSOSicht(), was, treiber, eTreiberSQLite);
        brow->dbFeld = dbQSOBrow;
        if (id == 39 && KV7Fkt(eKV7FktAllg)) {
            const TColor c = LayoutObjekt().ColorSwitch_gc(clBtnFace, u"Panel", u"Hintergrund");
            if (brow->HeadPanel) brow->HeadPanel->SetColor(c);
        }
        ansichten();
        // Where only the new layout exists, lists 33, 34 and 41 start without the search.
        const bool ohneSuche = KV7Fkt(eKV7FktNurNeuLayout) && (id == 33 || id == 34 || id == 41);
        brow->InitBrowser(id, dbQSOBrow, static_cast<Word>(key), nullptr, false, lk, hk, !ohneSuche, SkalForm, reinitfields,
                          false, true, true);
    }
    // Rows loaded before the new fields existed have no values for them, so an active data set is
    // read again. When nothing was added, the refresh is saved.
    if (LegeRechenfelderAn(brow->lwHeader, brow->FDFelder))
        if (TDataSet* ds = brow->BrowDBGridCtrl->GetDataSet(); ds && ds->Active()) ds->Refresh();

    // The count text.
    Integer n = 0;
    // The caller's table counts for the comfort search, for an evaluation and for a driver other
    // than SQLite. In the other cases, and without such a table, a temporary one is opened just
    // for counting.
    if (dbQSOBrow && !(show != eShowLogCheckKomfortsuche && !auswertung && brow->getBrowTreiberTyp() == eTreiberSQLite)) {
        n = dbQSOBrow->getAnzQSO();
    } else {
        TdbQSO t(&p->QSOSicht(), show == eShowLogCheckKomfortsuche ? eLbQSO : was, eDBFlushNein, eTreiberSQLite);
        n = t.getAnzQSO();
    }
    AnzEintraege = Strings().PunktStr(n, 0, 0);
    if (TControl* c = brow->GetDBControl()) c->Invalidate();
    caption = GetCaption(show, p);

    // A list of the indexed driver starts at the newest QSO.
    if (brow->getBrowTreiberTyp() != eTreiberSQLite && show != eShowLogCheckKomfortsuche && !auswertung) {
        TdbQSO t(&p->QSOSicht(), was, eDBFlushNein, brow->getBrowTreiberTyp());
        // The temporary table looks up the last QSO by date, and its key text, built for the
        // list's current key, moves the list there. If none is found, the position stays.
        if (t.getDB() && !t.getDB()->SqLiteTreiber && t.Letzte(eKDatum, eDBLimit1))
            brow->SetAndUpdateBrowserEx(t.getCurrentKeyStr(static_cast<Byte>(key)), 0, eBrowRefLetzte, true);
    }

    // The sort entry of the start key.
    if (id != 20) {
        // There is no direct way back from key to sort entry, so the entries 0 to 100 are tried
        // until one gives the list's key; the first match wins.
        for (Integer i = 0; i <= 100; ++i) {
            TKeyStr l{}, h{};
            // With this flag the list is only asked which key an entry stands for; it must be off
            // again before anything else uses the list.
            brow->SortList2KeyOhneAction = true;
            Integer k = 0;
            try {
                k = brow->SortList2Key(i, l, h);
            } catch (...) {
                // The flag is cleared on every path; the caller hears of the failure.
                brow->SortList2KeyOhneAction = false;
                throw;
            }
            brow->SortList2KeyOhneAction = false;
            if (k == brow->GetCurrentKeyNr()) {
                brow->SetSortlistItemIndex(i);
                // Sorted by date, the year box goes to its first entry and its change handler is
                // called directly, so that the choice takes effect in the list.
                if ((k == kKeyDatum || k == kKeyDatumESC) && brow->cSuchfeldJahrVisible && brow->comboboxFooterSuchfeldJahr) {
                    brow->comboboxFooterSuchfeldJahr->SetItemIndex(0);
                    brow->cSuchfeldJahrOnChange(nullptr);
                }
                break;
            }
        }
    }

    // The search box above the list.
    if (KV7Fkt(eKV7FktSuchpanelTop)) {
        // These lists, and the view eShowEingang in any list, have no search box on top.
        const bool ohneBox = id == 20 || id == 33 || id == 34 || id == 35 || id == 36 || id == 39 || id == 42 || id == 54 ||
                             id == 57 || id == 68 || show == eShowEingang;
        if (ohneBox && panelsuchetop) {
            panelsuchetop->SetVisible(false);
            brow->MitSuche = false;
        }
        if (id == 39 || (id == 41 && show == eShowEingang)) {
            // List 41 in the view eShowEingang lost MitSuche in the step above and gets it back
            // here, so the order of the two steps matters.
            if (id == 41) brow->MitSuche = true;
            if (brow->lFootersucheinfotext)
                brow->lFootersucheinfotext->SetCaption(
                    Uebersetze(u"Du kannst Call, Name, Band, Mode, Datum, Name, QTH, DOK, LDK, CQ, ITU, Loc, Bemerkung und die "
                               u"L-Logfelder einzeln oder kombiniert eingeben.") +
                    u"\r\n" +
                    Uebersetze(u"Beispiel 1: \"Zeige mir alle bestätigten QSOs in SSB auf 20m und 80m im vorigen Jahr.\"") +
                    u"\r\n" + Uebersetze(u"Beispiel 2: \"DL 70cm 2024\"") + u"\r\n" +
                    Uebersetze(u"Beispiel 3: \"DL\" dann \"davon 70cm\" dann \"davon 2024\""));
        }
    }
    HaengePanelMaler();
}

// =============================================================================================
// Calculated columns

bool TDatenQSOBrowPrimCtrl::LegeRechenfelderAn(const String& kopf, const String& felder) {
    // The data grid's own query, also while another display is shown.
    TFDQuery* q = brow && brow->BrowDBGridCtrl ? Abfrage(brow->BrowDBGridCtrl->GetDataSet()) : nullptr;
    // Adds a calculated field for each header title the query has no column for. The result is
    // true if at least one was added, which makes reinit refresh the data.
    if (!q || !dbProjectFest) return false;
    bool neu = false;
    try {
        // The column names of the query must be known before the comparison, or a real column
        // would get a calculated double.
        q->FieldDefs().Update();
        auto anlegen = [&](const String& n) {
            // Names that exist already are passed over, so a second run with the same header adds
            // nothing.
            if (n.empty() || q->FieldDefs().IndexOf(n) >= 0 || q->FindField(n)) return;
            q->AddCalcField(n, 200);
            neu = true;
        };
        // Every title of the header names its field: a pair of the field list or the title itself.
        size_t von = 0;
        // Cuts the header at the semicolons; the last title needs none. "Call;DXCC / Land" gives
        // "Call" and then "DXCC/Land", as spaces are dropped. DoBrowGetCalcField therefore also
        // compares titles without their spaces.
        while (von < kopf.size()) {
            size_t bis = kopf.find(u';', von);
            if (bis == String::npos) bis = kopf.size();
            String t;
            for (Char c : kopf.substr(von, bis - von))
                if (c != u' ') t += c;
            const String f = FeldAusFeldliste(t, felder);
            anlegen(f.empty() ? t : f);
            von = bis + 1;
        }
    } catch (const std::exception& e) {
        // The fields made so far stay; the list shows the others empty.
        ProtokolliereAusnahme(u"TDatenQSOBrowPrimCtrl.LegeRechenfelderAn", Utf8ToString(e.what()));
    }
    return neu;
}

// Brings the callbook object to the call of the row, if the list needs it. The row must be linked
// before, because the call is read from q.
void TDatenQSOBrowPrimCtrl::CallbookZuZeile(TdbQSO& q) {
    const String call = Trim(q.LbGet(2));
    const String basis = oPrefix ? Trim(Prefix().CallAusCall(call)) : call;
    // Decided once, at the first row, and kept: 0 is undecided, 1 not needed, 2 needed. Scanning
    // all columns for every row would slow the list down.
    if (dbCallbenoetigt == 0) {
        dbCallbenoetigt = 1;
        if (!((ID == 20 || ID == 63) && KV7Fkt(eKV7FktAllg) && brow && brow->getBrowTyp() == eBrowTypDBliste))
            for (Integer i = 1; i <= 52; ++i) {
                const Integer g = dbProjectFest->SpaltenNr2GlobCNr(i, eLbWas, true);
                // One column from these ranges is enough: a list showing column 52 needs the
                // callbook, one showing only columns 2 and 29 does not.
                if ((g >= 23 && g <= 27) || (g >= 51 && g <= 56) || (g >= 79 && g <= 82)) {
                    dbCallbenoetigt = 2;
                    break;
                }
            }
    }
    if (dbCallbenoetigt != 2) return;
    TdbCall& c = RowCall();
    // Neighbouring rows with the same call share one lookup.
    if (Trim(c.Call()) == basis) return;
    if (!c.FindeCall(basis, true)) {
        // Without this the row would show the data of the former call. Setting the call on the
        // emptied object also saves another search if the same call follows.
        c.Clear();
        c.SetCall(basis);
    }
}

// Gives the number behind the flag: first from the DXCC of the row, and if that yields nothing,
// from the suffix of the call. May be padded with spaces, so callers trim it where that matters.
String TDatenQSOBrowPrimCtrl::FlaggenNummer(TdbQSO& q, TdbPrefix& pf) {
    const String dxcc = Trim(q.LbGet(3));
    String nr;
    if (!dxcc.empty()) {
        // If the prefix object already stands at this DXCC its number is used directly, padded to
        // three places ("5" becomes "  5"); otherwise the cache is asked.
        if (Trim(pf.DXCC()) == dxcc)
        {
            nr = IntToStr(pf.ADIFNr());
            if (nr.size() < 3) nr = String(3 - nr.size(), u' ') + nr;
        }
        else
            nr = pf._FindeADIFNrCache(dxcc);
    }
    const String t = Trim(nr);
    // "0" counts as no number, just like an empty text.
    if (!t.empty() && t != u"0") return nr;
    const String call = Strings().AnsiUpperCase(q.LbGet(2));
    if (call.find(u"/P") != String::npos) return u"10000";
    // "/MM" has to be tested before "/M", since it contains it: a call with "/MM" gives 10002
    // here, but would otherwise end as 10000.
    if (call.find(u"/MM") != String::npos) return u"10002";
    if (call.find(u"/M") != String::npos) return u"10000";
    if (call.find(u"/AM") != String::npos) return u"10001";
    return nr;
}

// Finds the text of a column by its name. Fixed names come first; any other name is looked up
// among the logbook's columns. An unknown name gives an empty text, and an exception is logged and
// does not reach the grid.
String TDatenQSOBrowPrimCtrl::DoBrowGetCalcField(const String& Feldname, TdbQSO& q, TdbPrefix& pf, TdbCall* dbCall) {
    String r;
    try {
        const bool null = oSetups && Setups().getWeitere()->MitNull;
        auto strich = [&](const String& s) { return null ? Strings().DoStrichNull(s) : s; };
        const String& f = Feldname;
        if (f == u"ADIF") {
            r = FlaggenNummer(q, pf);
        } else if (f == u"Call.") {
            r = strich(q.LbGet(2));
        } else if (f == u"Locator" || f == u"Locator.") {
            r = strich(q.LbGet(6));
        } else if (f == u"DOK.") {
            r = strich(q.LbGet(7));
        } else if (f == u"LDK.") {
            r = strich(q.LbGet(69));
        } else if (f == u"Remarks" || f == u"Remarks.") {
            r = strich(q.LbGet(29));
        } else if (f == u"Nr" || f == u"Nr.") {
            r = q.LbGet(59);
        } else if (f == Uebersetze(u"DXCC / Land") || f == u"DXCC/Land" || f == u"DXCC / Land") {
            const String dxcc = Trim(q.LbGet(3));
            r = dxcc;
            if (dxcc == u"JW" && Trim(pf.DXCC()) == u"JW") {
                r += u" Svalbard / Bear Isl.";
            } else {
                // The cache is asked only if the prefix object stands at another DXCC. Without a
                // country the column shows the DXCC alone.
                const String land = Trim(pf.DXCC()) == dxcc && !dxcc.empty() ? pf.Country() : pf.FindeCountryCache(dxcc);
                if (!Trim(land).empty()) r += u" " + Trim(land);
            }
        } else if (f == u"Freq1" || f == u"Freq1.") {
            r = Frequenz(QSOFeldZahl(q.LbGet(18)), 6, oSetups ? Setups().getWeitere()->AnzNachkomma : 4);
        } else if (f == u"Freq2" || f == u"Freq2.") {
            // An empty or zero second frequency leaves the cell empty, whereas the first one is
            // formatted even when it is 0.
            const double v = QSOFeldZahl(q.LbGet(41));
            r = v == 0 ? String() : Frequenz(v, 6, oSetups ? Setups().getWeitere()->AnzNachkomma : 4);
        } else if (dbProjectFest) {
            Integer g = 0;
            // A column fits if its exchange name is equal to f, or its title with or without
            // spaces. Empty names are left out, so they cannot match by accident.
            auto passt = [&](Integer nr) {
                const String a = Trim(dbProjectFest->GlobCNr2Feldname(nr, false, kFnAustausch, false, false));
                const String k = Trim(KopfName(nr));
                String ko;
                for (Char c : k)
                    if (c != u' ') ko += c;
                return (!a.empty() && a == f) || (!k.empty() && (k == f || ko == f));
            };
            // In the long layout the columns on show are tried first, so a name that fits several
            // columns finds the visible one. The search over the numbers 1 to 100 is the fallback
            // and serves the other layouts.
            if (!brow || brow->brLayout == ebrLayoutLang) {
                for (Integer i = 1; i <= 52 && g == 0; ++i) {
                    const Integer nr = dbProjectFest->SpaltenNr2GlobCNr(i, eLbWas, true);
                    if (nr > 0 && passt(nr)) g = nr;
                }
            }
            if (g == 0)
                for (Integer nr = 1; nr <= 100 && g == 0; ++nr) {
                    // Columns 14 and 15 can be found by this search only in a file of type 9.
                    if (dbProjectFest->DateiTyp() != 9 && (nr == 14 || nr == 15)) continue;
                    if (passt(nr)) g = nr;
                }
            // Both columns show the first five characters of field 28; a shorter text stays whole.
            if (g == 28 || g == 44) {
                r = q.LbGet(28).substr(0, 5);
            } else if (g == 68) {
                r = q.LbGet(68, dbCall);
                // Only a pure number is formatted; other text is shown as it came.
                if (Strings().IstZahl(Trim(r), true)) r = Strings().PunktStr(static_cast<Integer>(StrToIntDef(Trim(r), 0)), 0, 0);
            } else if (g > 0) {
                r = q.LbGet(g, dbCall);
            }
        }
    } catch (const std::exception& e) {
        // Written every time; shown once per list, not from inside the painting of a row.
        ProtokolliereAusnahme(u"TDatenQSOBrowPrimCtrl.DoBrowGetCalcField " + Feldname, Utf8ToString(e.what()));
        if (!fehlerGezeigt) {
            fehlerGezeigt = true;
            Messages().qkHinweis(String(), Uebersetze(u"TestIBL"), Uebersetze(u"IBL GCF ") + Feldname, false);
        }
    }
    return r;
}

// Fills the calculated fields of the row the data set is at. It returns early while
// sperrecalcfields is set. The row object is linked to the data set instead of loading the QSO
// again, and the link ends with this method.
void TDatenQSOBrowPrimCtrl::DoBrowCalcFields(TDataSet* DataSet) {
    if (!brow || brow->sperrecalcfields || !dbProjectFest || !DataSet) return;
    TdbQSO& q = RowQSO();
    TdbPrefix& pf = RowPrefix();
    RowCall();
    // Must stand before CallbookZuZeile and the field texts, which read the row through q.
    TZeilenLink link(q, DataSet);
    CallbookZuZeile(q);
    TdbCall* cb = dbCallbenoetigt == 2 ? dbCallBuildrow.get() : nullptr;
    const String tabelle = q.getDB() && q.getDB()->SqLiteTreiber ? q.getDB()->SqLiteTreiber->TabelleName : String();
    // The field "." carries the flag number; rows of the table QVLB get none.
    if (Flaggen(eShowLogWas, brow) && tabelle != u"QVLB") {
        try {
            if (TField* f = DataSet->FindField(u".")) f->SetAsString(DoBrowGetCalcField(u"ADIF", q, pf, cb));
        } catch (const std::exception& e) {
            ProtokolliereAusnahme(u"TDatenQSOBrowPrimCtrl.DoBrowCalcFields", Utf8ToString(e.what()));
        }
    }
    for (Integer i = 0; i < DataSet->FieldCount(); ++i) {
        TField& f = DataSet->Fields(i);
        // The list letter "_" is set below.
        if (f.FieldKind() != fkCalculated || f.FieldName() == u"." || f.FieldName() == u"_") continue;
        // Caught per field, so one failing column leaves the others filled.
        try {
            const String t = DoBrowGetCalcField(f.FieldName(), q, pf, cb);
            if (f.AsString() != t) f.SetAsString(t);
            // The first field, if it bears the name in lcstring, shows the content of LogCheck
            // instead of its calculated text.
            if (!lcstring.empty() && f.FieldName() == lcstring && i == 0)
                if (TField* lc = DataSet->FindField(u"LogCheck")) f.SetAsString(lc->AsString());
        } catch (const std::exception& e) {
            ProtokolliereAusnahme(u"TDatenQSOBrowPrimCtrl.DoBrowCalcFields " + f.FieldName(), Utf8ToString(e.what()));
        }
    }
    // Shows in which of the five tables the QSO is. They are searched in the order V, A, E, B, G
    // and the first hit wins: found in eLbFiEingereicht, index 2, it gets "E". In none of them, it
    // keeps a space.
    if (eShowLogWas == eShowFiGesamt) {
        String z = u" ";
        const String hk = q.getHauptKeyStr();
        static const enumLbWas arten[] = {eLbFiVorauswahl, eLbFiAuswahl, eLbFiEingereicht, eLbFiBestaetigt, eLbFiGesperrt};
        static const char16_t buchstaben[] = u"VAEBG";
        for (int a = 0; a < 5; ++a) {
            TdbQSO t(&dbProjectFest->QSOSicht(), arten[a], eDBFlushNein, eTreiberSQLite);
            // An empty table is passed over without a search.
            if (t.getAnzQSO() > 0 && t.FindWithHauptKeyStr(hk)) {
                z = String(1, buchstaben[a]);
                break;
            }
        }
        if (TField* f = DataSet->FindField(u"_")) f->SetAsString(z);
    }
}

// =============================================================================================
// Rows

void TDatenQSOBrowPrimCtrl::DoBrowBuildRow(RowRec& RR) {
    // Emptied first, so the early return leaves an empty row and not the text of the former one.
    RR.Row.clear();
    if (!dbProjectFest || !brow) return;
    TdbQSO& q = RowQSO();
    RowCall();
    // The data list has its data set at the wanted row, so that row is linked; any other display
    // has the QSO loaded by RR.Ref.
    TDataSet* ds = brow->getBrowTyp() == eBrowTypDBliste ? brow->GetDataSet() : nullptr;
    TZeilenLink link(q, ds);
    if (!link.an) q.reloadRef(RR.Ref);
    const enumbrLayoutInhalt layout = brow->brLayout;
    if (layout != ebrLayoutKurz) {
        const String call = Trim(q.LbGet(2));
        const String basis = oPrefix ? Trim(Prefix().CallAusCall(call)) : call;
        TdbCall& c = RowCall();
        // A call that is not in the callbook must not keep the data of the row before.
        if (!c.FindeCall(basis, false)) c.Clear();
    }
    String row = QSOZeilenText(*dbProjectFest, q, eLbWas, true, lcstring, mitlandname, dbCallBuildrow.get(), nullptr, layout,
                               brow->GetCurrentKeyNr());
    if (layout != ebrLayoutKurz && Flaggen(eShowLogWas, brow)) {
        const String nr = Trim(FlaggenNummer(q, RowPrefix()));
        // The long layout takes the flag number as a column of its own, "230;...", the others as a
        // picture mark in front of the text, "230[0] ...".
        row = layout == ebrLayoutLang ? nr + u";" + row : nr + u"[0] " + row;
    }
    if (eShowLogWas == eShowFiGesamt) {
        static const enumLbWas arten[] = {eLbFiVorauswahl, eLbFiAuswahl, eLbFiEingereicht, eLbFiBestaetigt, eLbFiGesperrt};
        static const char16_t buchstaben[] = u"VAEBG";
        String z = u" ";
        const String hk = q.getHauptKeyStr();
        for (int a = 0; a < 5; ++a) {
            TdbQSO t(&dbProjectFest->QSOSicht(), arten[a], eDBFlushNein, eTreiberSQLite);
            // Without a driver the search ends and the letter stays a space.
            if (!t.getDB()) {
                z = u" ";
                break;
            }
            if (t.FindWithHauptKeyStr(hk)) {
                z = String(1, buchstaben[a]);
                break;
            }
        }
        // The letter goes in front of everything else, so a long row with a flag begins like
        // "E;230;...".
        row = z + u";" + row;
    }
    RR.Row = StringToAnsi(row);
}

// =============================================================================================
// Clean-up

Integer TDatenQSOBrowPrimCtrl::BreiteLesen(const void* a, Integer i) {
    // Widths are 16-bit values packed one after another: index 3 is bytes 6 and 7. memcpy reads
    // them at any address, also an unaligned one.
    std::int16_t w = 0;
    std::memcpy(&w, static_cast<const Byte*>(a) + 2 * i, 2);
    return w;
}

void TDatenQSOBrowPrimCtrl::BreiteSchreiben(void* a, Integer i, Integer w) {
    // The width is cut to 16 bits, so values above 32767 would not survive.
    const std::int16_t v = static_cast<std::int16_t>(w);
    std::memcpy(static_cast<Byte*>(a) + 2 * i, &v, 2);
}

// Picks the width array that belongs to the current view. The pointer leads into the caller's ll
// and is valid only as long as that is. Null means the view has no widths to store, and Aufraeumen
// then skips them.
void* TDatenQSOBrowPrimCtrl::Breiten(TLZuvuzev& ll) {
    Byte* r = reinterpret_cast<Byte*>(&ll);
    switch (eShowLogWas) {
    case eShowZuvuzev:
    case eShowFiGesamt: return r + offsetof(TLZuvuzev, LBSpalten_);
    case eShowEingang: return r + offsetof(TLZuvuzev, QESpalten_);
    case eShowLogCheckKomfortsuche: return r + offsetof(TLZuvuzev, QSOLCKSpalten);
    case eShowLogCheckSchnellsuche:
        return r + (KV7Fkt(eKV7FktAllg) ? offsetof(TLZuvuzev, LCSSpalten) : offsetof(TLZuvuzev, LBSpalten_));
    default: return nullptr;
    }
}

void TDatenQSOBrowPrimCtrl::GibInitTreiberFrei() {
    // The driver is this controller's alone: freeing it closes its connection to the table (the
    // table's shared driver and slot stay with the logbook).
    delete initTreiber_;
    // reinit, Aufraeumen and the destructor all come here; null makes a repeated call harmless.
    initTreiber_ = nullptr;
}

// Stores the sort key and the column widths in the logbook's record and closes what reinit opened.
// With mitDB the row objects go as well; the Row methods build them again when needed.
void TDatenQSOBrowPrimCtrl::Aufraeumen(bool mitDB) {
    if (dbProjectFest && brow && brow->PBrowser) {
        // A copy: the changes below reach the logbook only through setLL.
        TLZuvuzev ll = dbProjectFest->getLL_();
        if (spalteninitialisiert) {
            const Byte key = static_cast<Byte>(brow->GetCurrentKeyNr());
            switch (eShowLogWas) {
            case eShowZuvuzev:
            case eShowFiGesamt: ll.LBAktSchluessel = key; break;
            case eShowLogCheckKomfortsuche:
            case eShowLogCheckSchnellsuche: ll.QSOAktSchluessel = key; break;
            default: break;
            }
            const bool zoom = SkalForm && SkalForm->Form_anpassungnachzoomvorgemerkt;
            void* b = Breiten(ll);
            // Widths are taken only from the long layout, and not while a zoom adjustment is
            // pending, because the grid's widths would then not be the ones to keep.
            if (!Aufraeumenohnespalten && brow->brLayout == ebrLayoutLang && !zoom && b) {
                const bool flaggen = oSetups && Setups().getAnimation()->Flaggenlist;
                const Integer fix = brow->GridFixedCols();
                String prot = u"QBCA (true):";
                // i counts from the first column after the fixed ones: with one fixed column among
                // ten, i runs from 1 to 9 and stands for grid columns 1 to 9.
                for (Integer i = 1; i + fix - 1 < brow->GridColCount(); ++i) {
                    Integer slot = i;
                    // With flags the first column is the flag and goes to slot 0, and the next to
                    // slot 1. Without flags the first column goes to slot 1, so a data column
                    // keeps its slot when flags are switched.
                    if (eShowLogWas == eShowZuvuzev) slot = flaggen ? i - 1 : i;
                    else if (eShowLogWas == eShowEingang || eShowLogWas == eShowFiGesamt) slot = i - 1;
                    else if (eShowLogWas == eShowLogCheckKomfortsuche || eShowLogWas == eShowLogCheckSchnellsuche)
                        slot = !lcstring.empty() || i == 52 ? i - 1 : i;
                    // The record has 52 slots, 0 to 51; writing beyond them would damage the
                    // fields that follow.
                    if (slot < 0 || slot > 51) continue;
                    const Integer w = brow->GridColWidths(fix + i - 1, true, true);
                    BreiteSchreiben(b, slot, w);
                    prot += IntToStr(w) + u";";
                }
                if (eShowLogWas == eShowZuvuzev) SchreibeProtokoll(prot);
            }
        }
        dbProjectFest->setLL(ll);
        SchreibeSpalten();
        if (mitinit && eShowLogWas != eShowLogCheckKomfortsuche && eShowLogWas != eShowLogCheckSchnellsuche && oDatQSO) {
            oDatQSO->Close(&dbProjectFest->QSOSicht(), eLbWas, false, initTreiber_, eTreiberSQLite);
            GibInitTreiberFrei();
            // Keeps a second Aufraeumen from closing the table again.
            mitinit = false;
        }
        dbProjectFest->Change(eDBChangeStd, u"TDatenQSOBrowPrimCtrl.Aufraeumen");
    }
    if (mitDB) {
        dbQSOBuildrow.reset();
        dbCallBuildrow.reset();
        dbPrefixBuildrow.reset();
        if (brow) brow->dbFeld = nullptr;
    }
}

// The painted panels of the data-list layout: the data list hands its panels to its own painter,
// which the controller takes over for layout 1 and keeps for the others. The list's set-up may
// give the grid its painter again; each header paint and each start takes it over anew.
struct TDatenQSOBrowPrimCtrl::TPanelMaler {
    TDatenQSOBrowPrimCtrl* ctrl;
    TqkBrowDBListe* dl;
    void operator()(TDBCtrlGrid* g, Integer i) const {
        // The layout is tested at each paint, so a change of layout needs no new painter.
        if (ctrl->brow && ctrl->brow->brLayout == ebrLayoutListe1) ctrl->BrowOnDrawDBListePanel(dl->Grid, i);
        else if (ctrl->malerAlt_) ctrl->malerAlt_(g, i);
    }
};

void TDatenQSOBrowPrimCtrl::HaengePanelMaler() {
    auto* dl = brow ? dynamic_cast<TqkBrowDBListe*>(brow->BrowDBListeCtrl.get()) : nullptr;
    if (!dl || !dl->Grid || dynamic_cast<IqkDBListeCtrlDienste*>(dl)) return;
    // Already attached: storing the painter again would make malerAlt_ this very painter, which
    // would then call itself without end in the other layouts.
    if (dl->Grid->OnPaintPanel.target_type() == typeid(TPanelMaler)) return;
    malerAlt_ = dl->Grid->OnPaintPanel;
    dl->Grid->OnPaintPanel = TPanelMaler{this, dl};
}

// Drops the objects used for building rows. With auchqso false the QSO object and the list's table
// stay, so the list remains bound.
void TDatenQSOBrowPrimCtrl::EntferneDBFelder(bool auchqso) {
    dbCallBuildrow.reset();
    dbPrefixBuildrow.reset();
    dbkFlaggeBuildrow.reset();
    if (auchqso) {
        dbQSOBuildrow.reset();
        if (brow) brow->dbFeld = nullptr;
    }
}
