/*
 * Shows a browser's records in a grid fed by an SQLite query that is put together here. Headings
 * and field list come in through SetHeaderFooterPrim, SetHeaderFooterPrim2 rebuilds the columns,
 * SetDataQuery writes and opens the SQL, FDQueryBeforeOpen ties the columns to fields during that
 * opening, and Positioniere then chooses the row. InitBrow has to create the grid and
 * InitDataSource the query before this path does anything. Edited values go through the table and
 * not through the query's row; the flag statechangenichtbeachten keeps the state changes made on
 * the way from being taken for the user's.
 */
#include "ui/lists/brow_datengrid.h"

#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "foundation/ssobject.h"
#include "foundation/string_toolkit.h"
#include "platform/db/db_error.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/dbgrids.h"
#include "platform/vcl/stdctrls.h"
#include "storage/db_base.h"
#include "storage/db_treiber.h"
#include "storage/sqlite/sqlite_driver.h"
#include "ui/browser/qkbrow.h"
#include "ui/lists/brow_marken.h"
#include "ui/widgets/grafik_farben.h"
#include "ui/widgets/qk_grafik.h"
#include "ui/widgets/qk_mousedbgrid.h"
#include "ui/widgets/qk_nachbarn.h"

#include <algorithm>
#include <cmath>

namespace {

// The SQLite driver behind the list, or null while the browser or its driver is missing; callers
// take null as having no table to work on.
TSqLiteDriver* SqlTreiber(TqkBrow* b) {
    return b->PBrowser && b->PBrowser->UsedDriver ? b->PBrowser->UsedDriver->SqLiteTreiber : nullptr;
}

// The titles of a heading text: the pieces between ";", the last also without ";" after it;
// none for an empty text.
std::vector<String> Titel(const String& h) {
    std::vector<String> t;
    if (h.empty()) return t;
    size_t von = 0;
    for (;;) {
        // "Call;Name;" gives two titles, as nothing follows the last separator, while "Call;;Name"
        // gives three with an empty one in the middle, so that positions still match the columns.
        const size_t bis = h.find(u';', von);
        t.push_back(h.substr(von, bis == String::npos ? String::npos : bis - von));
        if (bis == String::npos) break;
        von = bis + 1;
        if (von >= h.size()) break;
    }
    return t;
}

// The field list is stored without blanks, so titles have to lose theirs as well before the two
// are compared.
String OhneLeer(const String& s) {
    String r;
    for (char16_t c : s)
        if (c != u' ') r += c;
    return r;
}

// The field of a title: its "title:field" pair of the field list, else the title itself.
String FeldZuTitel(const String& felder, const String& titel) {
    // With the list "Datum:QSO_DATE" the title "Datum" gives QSO_DATE; without a pair "Name" stays
    // "Name". The comparison heeds upper and lower case, and the first matching pair wins.
    const String t = OhneLeer(titel);
    for (const String& paar : Titel(felder)) {
        const size_t dp = paar.find(u':');
        if (dp != String::npos && paar.substr(0, dp) == t) return paar.substr(dp + 1);
    }
    return t;
}

// A database error shows its message, another failure its kind and message.
void ZeigeFehler(const std::exception& e) {
    if (dynamic_cast<const EFDException*>(&e))
        Messages().qkFehler(Utf8ToString(e.what()));
    else
        Messages().qkFehler(u"Exception " + Utf8ToString(e.what()));
}

// Keeps a dataset's controls disabled for the life of the object, so that they come back on an
// early return or an exception too. A null dataset is accepted. Copies are barred because each
// would enable the controls once more than they were disabled.
class TGesperrt {
public:
    explicit TGesperrt(TDataSet* ds) : ds_(ds) {
        if (ds_) ds_->DisableControls();
    }
    ~TGesperrt() {
        if (ds_) ds_->EnableControls();
    }
    TGesperrt(const TGesperrt&) = delete;
    TGesperrt& operator=(const TGesperrt&) = delete;

private:
    TDataSet* ds_;
};

// A copy of the marked rows' bookmarks, taken so that the marks before and after a click can be
// compared; empty without a grid.
std::vector<TBookmark> Marken(TqkMouseDBGrid* g) {
    std::vector<TBookmark> v;
    if (!g) return v;
    for (Integer i = 0; i < g->SelectedRows().Count(); ++i) v.push_back(g->SelectedRows().Items(i));
    return v;
}

}  // namespace

TqkBrowDatenGridCtrl::TqkBrowDatenGridCtrl(TqkBrow* owner) : TqkBrowDBGridCtrl(owner) {}

// The state handler is silenced and both callbacks are cut first, because closing the query still
// sends events and they would run into a half-destroyed controller. The grid belongs to Owner and
// is merely detached here.
TqkBrowDatenGridCtrl::~TqkBrowDatenGridCtrl() {
    statechangenichtbeachten = true;
    if (DataSourceDB) {
        DataSourceDB->OnDataChange = nullptr;
        DataSourceDB->OnStateChange = nullptr;
    }
    if (Grid) Grid->SetDataSource(nullptr);
    // The query goes before its data source, which it tells.
    query.reset();
    DataSourceDB.reset();
}

// ---------------------------------------------------------------------------------------------
// Grid and query

void TqkBrowDatenGridCtrl::InitBrow() {
    Grid = new TqkMouseDBGrid(Owner);
    TqkMouseDBGrid* g = Grid;
    g->SetParentFont(true);
    g->SetParent(Owner->GridUntergrund);
    g->SetAlign(alClient);
    g->SetColor(clWhite);
    g->SetDefaultDrawing(true);
    g->SetFixedColor(clBtnFace);
    g->SetParentColor(false);
    g->SetRowCount(20);
    // dgEditing is missing on purpose of the cell editor, which uses the list's own edit box.
    // dgRowSelect and dgMultiSelect are taken away and given back by UmschaltungEditMode, so a
    // change here has to be matched there.
    g->SetOptions(dgTitles | dgIndicator | dgColumnResize | dgColLines | dgRowLines | dgRowSelect | dgAlwaysShowSelection |
                  dgConfirmDelete | dgCancelOnExit | dgMultiSelect | dgTitleClick | dgTitleHotTrack);
    const enumFarbschema schema = QkFarbschema();
    g->SetDrawingStyle(schema == eFarbschemaNachtKV7 || schema == eFarbschemaKontrastKV7 ? gdsThemed : gdsGradient);
    // Without setups the button colour serves as the base of the gradient.
    const TColor hg = oSetups ? oSetups->getLayout()->HGColorEingFenster_gc : clBtnFace;
    g->SetGradientStartColor(Grafik().GetColorProzent_gc(hg, 100));
    g->SetGradientEndColor(Grafik().GetColorProzent_gc(hg, 60));
    g->OnMouseDown = [this](TObject* s, TMouseButton b, TShiftState sh, Integer x, Integer y) { BrowGridMouseDown(s, b, sh, x, y); };
    g->OnMouseMove = [this](TObject* s, TShiftState sh, Integer x, Integer y) { BrowGridMouseMove(s, sh, x, y); };
    g->OnMouseUp = [this](TObject* s, TMouseButton b, TShiftState sh, Integer x, Integer y) { BrowGridMouseUp(s, b, sh, x, y); };
    Owner->GridsetOnDrawColumnCell([this](TObject* s, const TRect& r, Integer dc, TColumn* c, TGridDrawState st) {
        BrowGridOnDrawColumnCell(s, r, dc, c, st);
    });
    // A key the list has dealt with is set to 0, so that the grid does not act on it a second
    // time.
    g->OnKeyDown = [this](TObject*, Word& Key, TShiftState Shift) {
        if (Key != 0 && Owner->iProcessPostCommand(Shift, Key, false)) Key = 0;
    };
    g->OnDblClick = [this](TObject*) {
        if (Owner->OnBrowDoppelKlick && Owner->iAktueller()) Owner->OnBrowDoppelKlick();
    };
    g->OnCellClick = [this](TColumn* Column) {
        // In the cell editor the clicked field becomes the edited one.
        if (!GetEditorModus() || !Column || !Owner->EditorModusEdit_) return;
        EditorModusEditFieldname = Column->FieldName();
        TField* f = query ? query->FindField(EditorModusEditFieldname) : nullptr;
        // Notes which record the text in the edit box belongs to; EditorModusEditSave refuses to
        // store it once another record is current.
        EditorModusRef = GetCurrentDatRef();
        Owner->EditorModusEdit_->SetText(f ? f->AsString() : String());
        PlatziereEditor();
    };
    g->OnMouseEnter = [g](TObject*) { g->SetShowHint(false); };
    g->OnMouseLeave = [g](TObject*) {
        // The row under the mouse is repainted to lose its highlight; -1 then stands for no row.
        if (g->MouseRow >= 0) g->InvalidateRow(g->MouseRow);
        g->MouseRow = -1;
    };
    g->SetGridLineWidth(1);
    g->SetDoubleBuffered(true);
    DataSourceDB = std::make_unique<TDataSource>();
}

void TqkBrowDatenGridCtrl::ReinitFields() {
    if (query) query->ClearFields();
}

// Brings the query into a closed, freshly wired state without reading rows; the next SetDataQuery
// opens it. It can be called again at any later time, since an existing query and data source are
// reused.
void TqkBrowDatenGridCtrl::InitDataSource(bool reinit) {
    try {
        // An empty altsqltext matches no statement, so the next SetDataQuery reads anew even if
        // its SQL is the same as before.
        altsqltext.clear();
        Owner->FDFelder.clear();
        Owner->FDHeader.clear();
        altFDHeader.clear();
        naechsterRefMode = eBrowRefExakt;
        warbeforeopen = false;
        Owner->keineAktualisierung_bei_wechslesortierung = false;
        if (!DataSourceDB) DataSourceDB = std::make_unique<TDataSource>();
        if (query) {
            query->Close();
        } else {
            query = std::make_unique<TFDQuery>();
            DataSourceDB->SetDataSet(query.get());
        }
        // The fields are dropped after the Close above, while no row is open on them.
        if (reinit) ReinitFields();
        TSqLiteDriver* d = SqlTreiber(Owner);
        if (d && d->FDConnection) {
            query->SetConnection(d->FDConnection);
            // SetDataQuery selects from this name, so it has to follow the driver whose connection
            // was just set.
            QTableName = d->TabelleName;
        }
        if (Grid) Grid->SetDataSource(DataSourceDB.get());
        DataSourceDB->OnDataChange = [this](TObject* s, TField* f) { DataSourceDataChange(s, f); };
        DataSourceDB->OnStateChange = [this](TObject* s) { DataSourceStateChange(s); };
        query->BeforeOpen = [this](TDataSet* ds) { FDQueryBeforeOpen(ds); };
        query->OnCalcFields = [this](TDataSet* ds) {
            if (Owner->OnCalcFields) Owner->OnCalcFields(ds);
        };
        // Calculated fields are then not worked out again for every change of a field during
        // editing.
        query->AutoCalcFields = false;
        // Rows and their record images are read as the grid shows them.
        query->FetchOptions().Mode = fmOnDemand;
        query->FetchOptions().Items = 0;
        DataSourceDB->SetEnabled(true);
    } catch (const std::exception& e) {
        ZeigeFehler(e);
    }
}

// The dataset is reached through the grid, so the answer is null while SetDataQuery has the grid
// detached, and callers then behave as with a closed list.
TDataSet* TqkBrowDatenGridCtrl::GetDataSet() { return Grid && Grid->DataSource() ? Grid->DataSource()->DataSet() : nullptr; }

// The hrowID of the current row, with 0 for no row, a closed query or an empty id. Storing rejects
// 0, so it cannot be mistaken for a record.
Integer TqkBrowDatenGridCtrl::GetCurrentDatRef() {
    try {
        TDataSet* ds = GetDataSet();
        if (!ds || !ds->Active() || ds->IsEmpty()) return 0;
        TField* f = ds->FindField(u"hrowID");
        return f && !f->IsNull() ? static_cast<Integer>(f->AsLargeInt()) : 0;
    } catch (const std::exception&) {
        // No current record to name: the answer says so.
        return 0;
    }
}

// Answers 0 for success and 1 for no usable record. On the way it moves the table to the same
// record as the grid, so callers can work on dbFeld afterwards.
Integer TqkBrowDatenGridCtrl::GetCurrentRec() {
    try {
        TDataSet* ds = GetDataSet();
        if (!ds || !ds->Active() || ds->FieldCount() == 0 || ds->IsEmpty()) return 1;
        TField* f = ds->FindField(u"hrowID");
        if (!f) return 1;
        const Int64 id = f->IsNull() ? 0 : f->AsLargeInt();
        if (id < 0) return 1;
        // What is done to the current record meets the one the grid shows.
        if (id > 0 && Owner->dbFeld && !Owner->dbFeld->FindByRef(static_cast<Integer>(id))) return 1;
        return 0;
    } catch (const std::exception&) {
        // An unreadable row counts as none.
        return 1;
    }
}

String TqkBrowDatenGridCtrl::GetFeldWert(const String& Feldname) {
    TDataSet* ds = GetDataSet();
    if (!ds || !ds->Active()) return {};
    TField* f = ds->FindField(Feldname);
    // DisplayText gives the value as the grid would show it, formatting included; an unknown field
    // gives an empty text.
    return f ? f->DisplayText() : String();
}

Integer TqkBrowDatenGridCtrl::Titelzahl() const { return static_cast<Integer>(Titel(Owner->FDHeader).size()); }

// ---------------------------------------------------------------------------------------------
// Headings

void TqkBrowDatenGridCtrl::SetHeaderFooterPrim(const AnsiString& AHeader, const AnsiString& AFooter, bool Start,
                                               const TCol2key& col2key, const TbrFormat& brFormat, const String& sFelder,
                                               bool updateerzwingen, bool aktualisierebrowser) {
    // Without a driver nothing is stored, so the former headings stay as they were.
    if (!Owner->PBrowser || !Owner->PBrowser->UsedDriver) return;
    Owner->brCol2Key = col2key;
    Owner->brFormat = brFormat;
    Owner->lwHeader = AnsiToString(AHeader);
    if (Grid) {
        Owner->FDFelder = OhneLeer(sFelder);
        Owner->FDHeader = Owner->lwHeader;
        // The current key and record are handed along, so that new headings leave the user on the
        // same record.
        SetHeaderFooterPrim2(Start, Owner->GetCurrentKeyStr(), GetCurrentDatRef(), eBrowRefExakt, updateerzwingen, aktualisierebrowser);
    }
    // A footer of the single byte FE clears the footer just as an empty one does.
    if (AFooter.empty() || AFooter == "\xFE")
        Owner->lwFooter.clear();
    else
        Owner->lwFooter = AnsiToString(AFooter);
}

void TqkBrowDatenGridCtrl::SetHeaderFooterPrim2(bool start, const TKeyStr& NewKeyStr, Integer NewRef, enumBrowRefMode RefMode,
                                                bool updateerzwingen, bool aktualisierebrowser) {
    if (!Grid) return;
    TqkMouseDBGrid* g = Grid;
    // Remembers whether this call has disabled the controls, so that the normal end and the error
    // path each enable them once and a lock held by someone else is left alone.
    bool gesperrt = false;
    try {
        g->nAnpassungDefaultrowheight = true;
        // altFDHeader holds the headings last tied to fields. If they are unchanged, the columns
        // and their widths are left alone and just the query part below runs.
        if (Owner->FDHeader != altFDHeader) {
            const std::vector<String> titel = Titel(Owner->FDHeader);
            if (start) {
                if (query) {
                    query->DisableControls();
                    gesperrt = true;
                    // The closed query makes SetDataQuery open it again even with the same SQL,
                    // and that opening is what ties the new columns to their fields.
                    query->Close();
                }
                g->Columns().Clear();
                // An empty heading still gets one column. The numbers are placeholders until the
                // real captions are set below, after the widths are known.
                for (size_t i = 0; i < std::max<size_t>(1, titel.size()); ++i) g->Columns().Add()->Title().Caption = IntToStr(Integer(i));
            }
            Integer total = 5;
            if (start) total = 5 + SpaltenBreiten();
            if (start) {
                for (size_t i = 0; i < titel.size(); ++i) {
                    TColumn* c = g->Columns().Items(static_cast<Integer>(i));
                    const String t = Trim(titel[i]);
                    c->Title().Caption = t.empty() ? String() : Uebersetze(t);
                    // The field is left open here; FDQueryBeforeOpen fills it in once the columns
                    // of the table are known.
                    c->SetFieldName(String());
                    c->Changed();
                }
                // Gives the unused width to the last column: with 800 pixels of client width and a
                // total of 610 it grows by 800 - 610 - 5 = 185.
                if (Owner->brLayout == ebrLayoutLang && total < g->ClientWidth() && g->Columns().Count() > 0) {
                    TColumn* letzte = g->Columns().Items(g->Columns().Count() - 1);
                    letzte->SetWidth(letzte->Width() + (g->ClientWidth() - total - 5));
                }
            }
        }
        if (aktualisierebrowser) {
            try {
                SetDataQuery(updateerzwingen, NewKeyStr, NewRef, RefMode);
            } catch (const std::exception&) {
                // The query's own failure was shown by it; the headings stay.
                ProtokolliereAusnahme(u"TqkBrowDBGridCtrl.SetHeaderFooterPrim2");
            }
        }
        // The controls wake up after the query has been opened and positioned, so the grid does
        // not show the steps between.
        if (gesperrt) {
            gesperrt = false;
            query->EnableControls();
        }
        g->nAnpassungDefaultrowheight = false;
        // While another caller still holds the controls disabled, the font settings are left
        // alone.
        if (!query || !query->ControlsDisabled()) Owner->GridSetFontSettingsX(u"-", -1, 0);
        g->Invalidate();
    } catch (const std::exception& e) {
        if (gesperrt) query->EnableControls();
        g->nAnpassungDefaultrowheight = false;
        ZeigeFehler(e);
    }
}

Integer TqkBrowDatenGridCtrl::SpaltenBreiten() {
    // Sets the width of each titled column and returns their sum with the grid lines and a margin
    // of 5. SetHeaderFooterPrim2 uses the sum to find the space left over.
    if (!Grid) return 0;
    TqkMouseDBGrid* g = Grid;
    const Integer w = std::max<Integer>(1, Owner->brzBreite());
    const bool lang = Owner->brLayout == ebrLayoutLang;
    Integer total = 5;
    const std::vector<String> titel = Titel(Owner->FDHeader);
    // Counts from 1 because the width handlers expect column numbers from 1. The second bound
    // covers a grid that has fewer columns than there are titles.
    for (Integer i = 1; i <= static_cast<Integer>(titel.size()) && i <= g->Columns().Count(); ++i) {
        const String& t = titel[static_cast<size_t>(i - 1)];
        TColumn* c = g->Columns().Items(i - 1);
        // One character more than the title: at 8 pixels a character "Call" gets 8 * 5 = 40. With
        // a line of one pixel the two titles "Call;Name" add up to 5 + 41 + 41 = 87.
        const Integer standard = w * (static_cast<Integer>(t.size()) + 1);
        // The handlers are asked in the long layout alone, OnBrowColWidthsEx before
        // OnBrowColWidths. A width of 0 from either means the standard width.
        if (Owner->OnBrowColWidthsEx && lang) {
            c->SetWidth(Owner->OnBrowColWidthsEx(i, t));
            if (c->Width() == 0) c->SetWidth(standard);
        } else if (!Owner->OnBrowColWidths || !lang) {
            c->SetWidth(standard);
        } else {
            c->SetWidth(Owner->OnBrowColWidths(i));
            if (c->Width() == 0) c->SetWidth(standard);
        }
        total += c->Width() + g->GridLineWidth();
    }
    return total;
}

// ---------------------------------------------------------------------------------------------
// The query

void TqkBrowDatenGridCtrl::FDQueryBeforeOpen(TDataSet*) {
    // Runs inside query->Open(), the last moment at which calculated fields can be added and
    // columns tied before rows arrive. The flag keeps a call that comes in during this work from
    // starting it again.
    if (!inqueryopen && Grid) {
        inqueryopen = true;
        try {
            const std::vector<String> titel = Titel(Owner->FDHeader);
            // A title whose field the table does not hold is a calculated field of the query, as
            // in the data list; the list controller fills it for each row.
            if (query) {
                // The definitions have to be read now, since the query is not open yet and IndexOf
                // would otherwise know none of the table's columns.
                query->FieldDefs().Update();
                for (const String& t : titel) {
                    const String n = FeldZuTitel(Owner->FDFelder, t);
                    // A calculated field from an earlier opening is still found by FindField and
                    // is not added twice.
                    if (!n.empty() && query->FieldDefs().IndexOf(n) < 0 && !query->FindField(n)) query->AddCalcField(n, 200);
                }
            }
            for (size_t i = 0; i < titel.size() && static_cast<Integer>(i) < Grid->Columns().Count(); ++i) {
                TColumn* c = Grid->Columns().Items(static_cast<Integer>(i));
                // Setting a field name can change the column's width, so the width worked out by
                // SpaltenBreiten is put back afterwards.
                const Integer breite = c->Width();
                const String n = FeldZuTitel(Owner->FDFelder, titel[i]);
                if (c->FieldName() != n) c->SetFieldName(n);
                if (c->Width() != breite) c->SetWidth(breite);
            }
            // Marks these headings as done; SetHeaderFooterPrim2 leaves the columns alone until
            // FDHeader differs again.
            altFDHeader = Owner->FDHeader;
        } catch (...) {
            // The guard ends with the call; the opening query hears of the failure.
            inqueryopen = false;
            throw;
        }
    }
    warbeforeopen = true;
    inqueryopen = false;
}

void TqkBrowDatenGridCtrl::SetDataQuery(bool updateerzwingen, const TKeyStr& NewKeyStr, Integer NewRef, enumBrowRefMode RefMode) {
    // Writes the statement for the current key, opens it if something has changed, and positions
    // the cursor in either case. With access locked it leaves the shown rows untouched.
    TSqLiteDriver* d = SqlTreiber(Owner);
    if (!d || !query || Owner->Datenzugriff_gesperrt) return;
    // A mode left for the next query overrides the caller's once and is then reset to the exact
    // one.
    if (naechsterRefMode != eBrowRefExakt) {
        RefMode = static_cast<enumBrowRefMode>(naechsterRefMode);
        naechsterRefMode = eBrowRefExakt;
    }
    // Taken before the query is closed, because afterwards there is no current row to ask;
    // Positioniere returns to it when no record was named.
    const Integer vorher = GetCurrentDatRef();
    // Lives to the end of the method, so closing, opening and positioning show up in the grid as
    // one change, also after a failure.
    TGesperrt sperre(query.get());
    const Integer key = Owner->GetCurrentKeyNr();
    // The key range as bound parameters; the list's filter is a condition written by the program.
    const String low = kv::detail::KeyText(Owner->PBrowser->LowKey_), high = kv::detail::KeyText(Owner->PBrowser->HighKey_);
    String bed = low.empty() && high.empty() ? String() : Trim(d->AufbauWhere(key, low, high, false));
    // The brackets keep an "or" inside the filter from reaching past the key range.
    if (!Owner->FDFilter.empty()) bed = bed.empty() ? Owner->FDFilter : u"(" + bed + u") and (" + Owner->FDFilter + u")";
    String sql = u"select * from " + QTableName;
    if (!bed.empty()) sql += u"\n WHERE " + bed;
    if (!Owner->GetFDGroupBy().empty()) sql += u"\n GROUP BY " + Owner->GetFDGroupBy();
    // A negative limit reads the list from its end: -100 sorts backwards and takes 100 rows. A
    // limit of 0 means no limit, and without an order from the driver hrowID decides.
    String ordnung = d->AufbauOrder(key, Owner->FDLimit < 0 ? u"<" : u"", false, true);
    if (ordnung.empty()) ordnung = Owner->FDLimit < 0 ? u"hrowID DESC" : u"hrowID";
    sql += u"\n ORDER BY " + Trim(ordnung);
    if (Owner->FDLimit != 0) sql += u"\n Limit " + IntToStr(std::abs(Owner->FDLimit));
    LetzteAbfrage = sql;
    // The filter's values are bound and do not appear in the SQL, so they are added to the
    // comparison text; otherwise a changed value under the same condition would go unnoticed.
    const String stand = sql + Owner->FDFilterWerteText();
    const bool neu = updateerzwingen || stand != altsqltext || !query->Active();
    try {
        if (neu) {
            query->Close();
            query->SQL().SetText(sql);
            // The parameters have to follow SetText, which defines them, and come before Open,
            // which reads them.
            if (!bed.empty()) d->SetzeWhereParameterExtern(*query);
            Owner->BindeFDFilterWerte(*query);
            const Integer breite0 = Grid && Grid->Columns().Count() > 0 ? Grid->Columns().Items(0)->Width() : 0;
            // The grid is off the data source while the query opens, so it does not follow the
            // half-built state. The first column's width is saved before and set again after the
            // grid is back.
            if (Grid) Grid->SetDataSource(nullptr);
            query->Open();
            if (Grid) Grid->SetDataSource(DataSourceDB.get());
            if (Grid && Grid->Columns().Count() > 0) Grid->Columns().Items(0)->SetWidth(breite0);
            // Stored after a successful Open and no earlier, so that a failed statement is tried
            // again at the next call.
            altsqltext = stand;
            // The row count feeds the scroll bar position in DataSourceDataChange.
            FilterCount_ = query->RecordCount();
        }
        LastResultLocate_ = Positioniere(NewKeyStr, NewRef, RefMode, vorher);
    } catch (const std::exception& e) {
        altsqltext.clear();
        FilterCount_ = 0;
        // The failure may have come while the grid was detached; without this line it would stay
        // cut off from its data.
        if (Grid) Grid->SetDataSource(DataSourceDB.get());
        ProtokolliereAusnahme(u"TqkBrowDBGridCtrl.SetDataQuery");
        Messages().qkFehler(Uebersetze(u"Die Liste konnte nicht gelesen werden.") + u"\n" + Utf8ToString(e.what()));
    }
}

bool TqkBrowDatenGridCtrl::Positioniere(const TKeyStr& NewKeyStr, Integer NewRef, enumBrowRefMode RefMode, Integer vorher) {
    // Puts the cursor where RefMode asks and tells whether the wanted row was reached. The caller
    // has already made sure that there are a query and a driver.
    if (!query->Active() || query->IsEmpty()) return false;
    switch (RefMode) {
    // Without a named record the one that was current before the reading is looked for.
    case eBrowRefExakt: return query->Locate(u"hrowID", TDBValue(NewRef > 0 ? NewRef : vorher));
    case eBrowRefErste: query->First(); return true;
    case eBrowRefLetzte: query->Last(); return true;
    case eBrowRefNaechste: {
        TSqLiteDriver* d = SqlTreiber(Owner);
        const String ziel = kv::detail::KeyText(NewKeyStr);
        if (NewRef > 0 && query->Locate(u"hrowID", TDBValue(NewRef))) return true;
        // Walks from the top to the first row whose key is not below the target: with keys A, C, E
        // the target D ends on E with true, while F finds none, stays on E and gives false. On a
        // long list this reads many rows, so it comes after the direct search by hrowID.
        for (query->First(); !query->Eof(); query->Next())
            if (d->BuildKeyWithNumberExtern(Owner->GetCurrentKeyNr(), query.get()) >= ziel) return true;
        query->Last();
        return false;
    }
    case eBrowRefNone: return false;
    }
    return false;
}

void TqkBrowDatenGridCtrl::SetAndUpdateBrowserEx(const TKeyStr& NewKeyStr, Integer NewRef, enumBrowRefMode RefMode, bool updateerzwingen) {
    // Marks refer to the rows shown so far, so both kinds are cleared before the list is built
    // anew.
    Owner->internselect_LoescheAlleMarker();
    if (TqkBrowSelect* m = Owner->Browinternselect.get(); m && Owner->internselect != eInternSelectIntern) m->LoescheAlleMarker();
    // With StartOhneAktualisierung set the columns are built, but no query is run.
    SetHeaderFooterPrim2(true, NewKeyStr, NewRef, RefMode, updateerzwingen, !Owner->StartOhneAktualisierung);
}

// Returns to the same record, and if possible to the same screen row, after an optional new
// reading. The result tells whether the record was found again; a closed list counts as true.
bool TqkBrowDatenGridCtrl::refresh_Position(bool neueinlesen) {
    TDataSet* ds = GetDataSet();
    if (!ds || !ds->Active()) return true;
    // With at most one row there is no position to keep, so the rows are read again whatever
    // neueinlesen says.
    if (ds->RecordCount() < 2) {
        try {
            LeseNeu(*ds, false);
        } catch (const std::exception&) {
            // A refresh that fails leaves the rows as they were shown.
            ProtokolliereAusnahme(u"TqkBrowDBGridCtrl.refresh_Position");
        }
        return true;
    }
    bool result = false;
    Integer r = 0, n = 0;
    Integer id = 0;
    TBookmark b;
    try {
        // Screen row, window height, record id and bookmark are all noted before the reading,
        // which can change each of them.
        r = Grid ? Grid->Row() : 0;
        n = Grid ? Grid->RowCount() : 0;
        id = GetCurrentDatRef();
        b = ds->GetBookmark();
        if (neueinlesen) LeseNeu(*ds, true);
    } catch (const std::exception& e) {
        ZeigeFehler(e);
        return false;
    }
    try {
        // The screen row is restored just when the bookmark itself led back to the record; after a
        // search by id the grid keeps the row it has chosen.
        bool zurueck = !bookmarkvergleichgesperrt;
        if (!b.empty() && ds->BookmarkValid(b)) {
            ds->GotoBookmark(b, false);
            // A bookmark names a place, not a record: if a row was added ahead of it, the old
            // place now holds the neighbour. The id shows this, and the record is then looked up
            // by hrowID.
            if (GetCurrentDatRef() != id) {
                result = ds->Locate(u"hrowID", TDBValue(id));
                zurueck = false;
            } else {
                result = true;
            }
        } else {
            result = ds->Locate(u"hrowID", TDBValue(id));
            zurueck = false;
        }
        if (result && Grid && zurueck) {
            AufZeile(*ds, r, n);
            const TBookmark b2 = ds->GetBookmark();
            // The moves can end on another row near the ends of the result, so the cursor is set
            // back to the bookmark.
            if (!b2.empty() && !b.empty() && ds->CompareBookmarks(b, b2) != 0) ds->GotoBookmark(b, false);
        }
        // A record that stood on the last screen row stays on the last one, even if the window now
        // has another number of rows.
        if (Grid && r == n - 1) Grid->SetRow(Grid->RowCount() - 1);
    } catch (const std::exception&) {
        // The position is kept as well as it went; the rows are read.
        ProtokolliereAusnahme(u"TqkBrowDBGridCtrl.refresh_Position");
    }
    return result;
}

void TqkBrowDatenGridCtrl::AufZeile(TDataSet& ds, Integer r, Integer n) {
    // Moving to the far end of the window and back puts the current record on screen row r.
    const Integer m = n - 1;
    // MoveBy returns how far it really went, and going back by that amount ends on the same record
    // even at the end of the data. With n = 21 and r = 3 the cursor goes 17 rows down and 17 up;
    // if just 5 rows follow, it goes 5 and 5.
    if (r < (n - 1) / 2) {
        ds.MoveBy(-ds.MoveBy(m - r));
    } else {
        Integer rr = r;
        // The heading takes screen row 0, so one data row fewer lies above the record: r = 15
        // moves 14 up and back.
        if (Grid && (Grid->Options() & dgTitles)) rr -= 1;
        ds.MoveBy(-ds.MoveBy(-rr));
    }
}

void TqkBrowDatenGridCtrl::LeseNeu(TDataSet& ds, bool resync) {
    TBookmarkList* sel = Grid ? &Grid->SelectedRows() : nullptr;
    // The old count is needed just for the test of the marks below, so it is not asked for when
    // there are none.
    const Integer zeilenVorher = sel && sel->Count() > 0 ? ds.RecordCount() : 0;
    ds.Refresh();
    if (resync) ds.Resync();
    // Kept in step with the new result, as the scroll bar and refresh_Position2 work with it.
    FilterCount_ = ds.RecordCount();
    // A mark names a place in the result; once rows were added or deleted other records hold
    // those places, so the marks go rather than stand on rows the user never marked.
    if (sel && sel->Count() > 0 && FilterCount_ != zeilenVorher) {
        sel->Clear();
        // The list's handler hears that the marks are gone, since no click of the user reported
        // it.
        if (Owner->OnInternselect) Owner->OnInternselect();
    }
}

void TqkBrowDatenGridCtrl::refresh_Position2() {
    // After a deletion: the query read again, on the record that now holds the place.
    TDataSet* ds = GetDataSet();
    if (!ds || !ds->Active()) return;
    const Integer nr = ds->RecNo();
    try {
        LeseNeu(*ds, false);
        // After deleting the last of 10 rows nr is 10 and the cursor goes to 9. An empty result is
        // left out, because clamp needs an upper bound that is not below 1.
        if (FilterCount_ > 0) ds->SetRecNo(std::clamp(nr, 1, FilterCount_));
    } catch (const std::exception& e) {
        ZeigeFehler(e);
    }
}

// ---------------------------------------------------------------------------------------------
// Painting

void TqkBrowDatenGridCtrl::BrowGridOnDrawColumnCell(TObject*, const TRect& Rect, Integer, TColumn* Column, TGridDrawState State) {
    TqkMouseDBGrid* g = Grid;
    if (!g || !g->Visible()) return;
    // In the editor the current and hover looks are dropped by clearing the state; the edit box
    // shows where the user is.
    if (GetEditorModus()) State = 0;
    const bool fett = Column && Column->FieldName() == u"Call." && oSetups && oSetups->getWeitere()->CallFett;
    TCanvas& c = g->Canvas();
    // The marked look asks the row being painted, without moving the cursor.
    const bool markiert = g->SelectedRows().CurrentRowSelected();
    // The first look that fits wins: marked before current before under the mouse, and white for
    // the rest.
    TColor hg = clWhite, vg = clBlack;
    if (markiert) {
        hg = RGB(0, 120, 215);
        vg = clWhite;
    } else if (isCurRowCol_(State)) {
        hg = RGB(204, 228, 247);
    } else if (IsMouseOverRowCol_(State)) {
        hg = RGB(229, 243, 255);
    }
    c.Brush().SetColor(hg);
    c.FillRect(Rect);
    c.Font().SetColor(vg);
    c.Font().SetStyle(fett ? TFontStyles(fsBold) : TFontStyles(0));
    TField* feld = Column ? Column->Field() : nullptr;
    // A text handler replaces the default drawing, so the list can show something other than the
    // stored value.
    if (feld && Owner->OnBrowFeldText) {
        String text;
        try {
            text = Owner->OnBrowFeldText(feld->FieldName(), feld->DisplayText());
        } catch (const Exception&) {
            text.clear();  // a row that cannot be read shows an empty cell, as the default drawing does
        }
        // Centres the text in height: a cell of 20 with text of 14 starts 3 below the top. Text
        // taller than the cell starts at the top instead of above it.
        const Integer y = Rect.Top + std::max(0, (Rect.Height() - c.TextHeight(u"Wg")) / 2);
        // With a clear brush the text does not paint over the background filled above. The solid
        // brush is set again because the following cells use the same canvas.
        c.Brush().SetStyle(bsClear);
        c.TextRect(Rect, Rect.Left + 2, y, text);
        c.Brush().SetStyle(bsSolid);
    } else if (Column) {
        g->DefaultDrawDataCell(Rect, feld, State);
    }
    // Comes last, so that what ZeichneImg draws lies over the finished cell.
    Owner->Browinternselect->ZeichneImg(c, Rect);
}

// ---------------------------------------------------------------------------------------------
// Mouse

void TqkBrowDatenGridCtrl::BrowGridMouseMove(TObject*, TShiftState Shift, Integer X, Integer Y) {
    TqkMouseDBGrid* g = Grid;
    if (!g) return;
    TCursor cursor = crDefault;
    TDataSet* ds = GetDataSet();
    if (ds && ds->State() == dsBrowse) {
        // Windows also sends move messages without a movement; they end here and leave cursor and
        // highlight as they are.
        if (X == g->LastMouseX && Y == g->LastMouseY) return;
        g->LastMouseX = X;
        g->LastMouseY = Y;
        Integer col = 0, row = 0;
        g->MouseToCell(X, Y, col, row);
        // Repaints the old and the new row when the mouse changes rows, not at every pixel. Column
        // 0 holds the indicator and does not start a highlight.
        if (col > 0 && row > 0 && row != g->MouseRow) {
            if (g->MouseRow >= 0) g->InvalidateRow(g->MouseRow);
            g->MouseRow = row;
            g->InvalidateRow(row);
        }
        g->SetShowHint(false);
        Integer cl = 0, rt = 0, cr = 0, rb = 0;
        TqkBrowMarken* marken = BrowMarken(Owner);
        if ((Shift & ssLeft) && marken) marken->ImgSetBounds(X, Y, cl, rt, cr, rb);
        if (row == 0) {
            // The hand appears on headings that have a sort key, by the same test that
            // BrowGridMouseDown uses before it sorts.
            if (Owner->brLayout == ebrLayoutLang && Owner->GetCol2KeyVis(col) >= 0) cursor = crHandPoint;
        } else if (col >= 0 && row > 0 && row < g->RowCount() && col < g->ColCount()) {
            if (Owner->HintLastRowCol.Row != row || Owner->HintLastRowCol.Col != col) {
                const TbrRowCol alt = Owner->HintLastRowCol;
                Owner->HintLastRowCol = {static_cast<Word>(row), static_cast<Word>(col)};
                if (alt.Row != row) {
                    g->InvalidateRow(alt.Row);
                    g->InvalidateRow(row);
                }
            }
            // Works with the values that ImgSetBounds has filled in above, so it needs the same
            // condition and has to come after it.
            if ((Shift & ssLeft) && marken) marken->MarkiereUnterMaus(cl, rt, cr, rb);
        }
    }
    g->SetCursor(cursor);
}

void TqkBrowDatenGridCtrl::BrowGridMouseDown(TObject*, TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
    if (!Owner->PBrowser || Owner->PBrowser->SperreNachUebernahme || !Grid) return;
    TqkMouseDBGrid* g = Grid;
    inMousedown = true;
    // The marks before the click are kept for BrowGridMouseUp, which compares them with those
    // after it.
    markenVorher_ = Marken(g);
    markenGemeldet_ = false;
    auto merker = Owner->OnInternselect;
    // The handler is wrapped for the length of the click to learn whether a change of marks was
    // reported. It is put back at the end, also after a caught exception.
    Owner->OnInternselect = [this, merker] {
        markenGemeldet_ = true;
        if (merker) merker();
    };
    try {
        TDataSet* ds = GetDataSet();
        const bool editor = GetEditorModus();
        if (editor && ds && ds->State() == dsEdit) {
            EditorModusEditSave(true);
            // Saving opens the row for editing again while the editor mode is on, so the state is
            // asked a second time and that edit is dropped before the click goes on.
            if (ds->State() == dsEdit) ds->Cancel();
        }
        Integer col = 0, row = 0;
        g->MouseToCell(X, Y, col, row);
        TqkBrowMarken* marken = BrowMarken(Owner);
        if (Owner->internselect == eInternSelectIntern && !editor && marken) {
            // A plain left click on an unmarked cell clears the marks, but on a marked one it
            // prepares a drag, so that several marked rows can be dragged together. A double click
            // clears them in both cases.
            if (Button == mbLeft && !(Shift & (ssAlt | ssCtrl))) {
                if (!marken->istmarkiert_ColRow(col, row) || (Shift & ssDouble))
                    Owner->internselect_LoescheAlleMarker();
                else
                    g->BeginDrag(false, 5);
            }
            marken->ErstelleImg(X, Y, Shift);
        }
        if (row == 0) {
            Integer c1 = 0, r1 = 0, c2 = 0, r2 = 0;
            // A click within 5 pixels of a column border is meant for changing the width and must
            // not sort: with the border at 100 a click at 97 finds another column at 102 and is
            // passed over.
            g->MouseToCell(X - 5, Y, c1, r1);
            g->MouseToCell(X + 5, Y, c2, r2);
            const Integer idx = Owner->GetCol2KeyVis(col);
            if (c1 == col && c2 == col && idx >= 0) {
                // Makes the heading's key the current one, which sorts the list by that column.
                Owner->ResetBrow(static_cast<Byte>(idx), 0, u"", u"", true, true, eBrowRefExakt);
            }
        } else if (row > 0 && row < g->RowCount() && !(Shift & ssShift) && !editor) {
            // A right click that opens a popup menu leaves the marks alone, so that the menu meets
            // the rows the user has chosen.
            if (!(Button == mbRight && g->PopupMenu())) Owner->Browinternselect->MarkiereAktuelleZeile(row, col, Button, Shift);
            // Without an immediate start the drag begins once the mouse has moved far enough, so a
            // simple click stays a click.
            if (!marken || (!OhneDrag && Button != mbRight && !marken->Band())) g->BeginDrag(false, -1);
        }
    } catch (const std::exception&) {
        // The click is over; the grid's own handling follows.
        ProtokolliereAusnahme(u"TqkBrowDBGridCtrl.BrowGridMouseDown");
    }
    Owner->OnInternselect = merker;
    inMousedown = false;
}

void TqkBrowDatenGridCtrl::BrowGridMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
    auto merker = Owner->OnInternselect;
    // Wrapped as in BrowGridMouseDown; markenGemeldet_ keeps its value from there, so a report at
    // either end of the click counts.
    Owner->OnInternselect = [this, merker] {
        markenGemeldet_ = true;
        if (merker) merker();
    };
    Owner->BrowGridMouseUp(Sender, Button, Shift, X, Y);
    Owner->OnInternselect = merker;
    // The grid's own Ctrl- and Shift-click selection changes the marks without a word; the list
    // hears of it once.
    if (!markenGemeldet_ && Marken(Grid) != markenVorher_ && Owner->internselect == eInternSelectIntern && merker) merker();
    // The comparison starts afresh from the present marks, so the same change is not reported
    // twice.
    markenVorher_ = Marken(Grid);
    markenGemeldet_ = false;
}

// Marks every row of the query and returns their number. It walks through the whole result, which
// fetches rows not read so far, and leaves the cursor at the end.
Integer TqkBrowDatenGridCtrl::GridSelectAll() {
    TDataSet* ds = GetDataSet();
    if (!Grid || !ds || !ds->Active()) return 0;
    Grid->SelectedRows().Clear();
    Integer n = 0;
    // Disabled before the walk, so the grid does not follow the cursor row by row.
    TGesperrt sperre(ds);
    for (ds->First(); !ds->Eof(); ds->Next()) {
        Grid->SelectedRows().SetCurrentRowSelected(true);
        ++n;
    }
    return n;
}

// ---------------------------------------------------------------------------------------------
// Cell editor

bool TqkBrowDatenGridCtrl::GetEditorModus() { return Grid && (Grid->Options() & dgAlwaysShowEditor); }

// Switches the cell editor on or off. Switching on fills the edit box from the selected cell, and
// switching off saves its text and reads the list again.
void TqkBrowDatenGridCtrl::UmschaltungEditMode(bool anaus) {
    if (!Grid) return;
    TDataSet* ds = GetDataSet();
    TEdit* edit = Owner->EditorModusEdit_;
    if (anaus) {
        // The value is typed into the list's edit box and stored through the table: the grid's
        // own editor, which would post the query's row past the record image, stays closed. Its
        // click selection is off as well: in the editor a click marks nothing.
        Grid->SetOptions((Grid->Options() & ~(dgRowSelect | dgMultiSelect | dgEditing)) | dgAlwaysShowEditor);
        if (edit) edit->SetVisible(true);
        TField* f = Grid->SelectedField();
        EditorModusEditFieldname = f ? f->FieldName() : String();
        if (edit) edit->SetText(u"");
        EditorModusRef = GetCurrentDatRef();
        // The change to dsEdit is the program's own and must not reach DataSourceStateChange as
        // something the user did.
        statechangenichtbeachten = true;
        if (ds && ds->Active() && !ds->IsEmpty() && ds->State() == dsBrowse) ds->Edit();
        statechangenichtbeachten = false;
        if (edit && f) edit->SetText(f->AsString());
        PlatziereEditor();
        return;
    }
    // The value goes through the table, so that the record image and the key columns stay in
    // step; the query's own row is never posted.
    if (ds && (ds->State() == dsEdit || ds->State() == dsInsert)) {
        // Saved while the option is still set, so the save puts the row back into edit state and
        // clears the flag at its end. Hence the flag is set again and the state tested anew before
        // the Cancel.
        EditorModusEditSave(false);
        statechangenichtbeachten = true;
        if (ds->State() == dsEdit || ds->State() == dsInsert) ds->Cancel();
        statechangenichtbeachten = false;
    }
    Grid->SetOptions((Grid->Options() & ~(dgEditing | dgAlwaysShowEditor)) | dgRowSelect | dgMultiSelect);
    if (edit) edit->SetVisible(false);
    // Comes after the options are back, so the new rows are shown with row selection and the saved
    // value is visible.
    refresh_Position(true);
}

void TqkBrowDatenGridCtrl::PlatziereEditor() {
    TEdit* edit = Owner->EditorModusEdit_;
    if (!Grid || !edit || !edit->Visible()) return;
    // Over the edited cell, so that the user types where the value stands.
    const Integer spalte = Grid->SelectedIndex() + ((Grid->Options() & dgIndicator) ? 1 : 0);
    const TRect r = Grid->CellRect(spalte, Grid->Row());
    // A cell scrolled out of view has no width; the box then stays where it is.
    if (r.Right <= r.Left) return;
    // The cell lies in the grid's coordinates and the box in those of Owner, so the point goes by
    // way of the screen.
    const TPoint p = Owner->ScreenToClient(Grid->ClientToScreen(TPoint{r.Left, r.Top}));
    // The box keeps at least its own height, so that its text is not cut in low rows.
    edit->SetBounds(p.X, p.Y, r.Right - r.Left, std::max<Integer>(r.Bottom - r.Top, edit->Height()));
    edit->BringToFront();
}

bool TqkBrowDatenGridCtrl::SpeichereUeberTabelle(Integer ref, const String& feld, const String& wert) {
    TdbBase* db = Owner->dbFeld;
    TSqLiteDriver* d = SqlTreiber(Owner);
    // FindByRef stands last in the condition because it moves the table, which should not happen
    // when something else is missing.
    if (!db || !d || !d->FelderZuordnen || ref <= 0 || !db->FindByRef(ref)) return false;
    void* buf = d->WorkBuffer;
    // The record is first spread into the fields, then one value is changed and the whole is
    // written back to the buffer. Without the first step the other fields would go back with
    // values of an earlier record.
    d->FelderZuordnen(buf, d->Felder, false, *d);
    d->Felder.SetWert(feld, wert);
    d->FelderZuordnen(buf, d->Felder, true, *d);
    return db->ChangePrim(eDBChangeFast, 0);
}

// Stores the text of the edit box if it belongs to the current record and differs from the shown
// value. With refresh the list is read again, and in editor mode the row is opened for editing
// once more.
void TqkBrowDatenGridCtrl::EditorModusEditSave(bool refresh) {
    TDataSet* ds = GetDataSet();
    TEdit* edit = Owner->EditorModusEdit_;
    if (!ds || !ds->Active() || !edit || EditorModusEditFieldname.empty()) return;
    const Integer ref = GetCurrentDatRef();
    TField* f = ds->FindField(EditorModusEditFieldname);
    // The cursor has moved since the box was filled, so its text belongs to another record and
    // must not be written to this one.
    if (ref != EditorModusRef || !f) return;
    const String text = edit->Text();
    if (text == f->AsString()) return;
    statechangenichtbeachten = true;
    try {
        // The query's row leaves the edit state without being posted; the value takes its way
        // through the handler or the table.
        if (ds->State() == dsEdit) ds->Cancel();
        if (Owner->OnBrowEditorModusSave)
            Owner->OnBrowEditorModusSave(Grid, EditorModusEditFieldname, text);
        else if (!SpeichereUeberTabelle(ref, EditorModusEditFieldname, text))
            Messages().qkFehler(Uebersetze(u"Der Wert konnte nicht gespeichert werden."));
    } catch (const std::exception& e) {
        ZeigeFehler(e);
    }
    if (refresh) refresh_Position(true);
    if (GetEditorModus() && ds->Active() && !ds->IsEmpty() && ds->State() == dsBrowse) ds->Edit();
    // The flag ends as false whatever it was before, so a caller that wants it set has to set it
    // again after this call.
    statechangenichtbeachten = false;
}

void TqkBrowDatenGridCtrl::DataSourceStateChange(TObject*) {
    TDataSet* ds = GetDataSet();
    // In editor mode the row is meant to stay in edit state. A fall back to dsBrowse therefore
    // means that something ended the edit, and the lines below open it again and store what is in
    // the box.
    if (statechangenichtbeachten || !ds || !GetEditorModus() || ds->State() != dsBrowse) return;
    if (!Owner->EditorModusEdit_ || !Owner->EditorModusEdit_->Visible() || ds->IsEmpty()) return;
    // Keeps this Edit from calling the handler again.
    statechangenichtbeachten = true;
    ds->Edit();
    statechangenichtbeachten = false;
    EditorModusEditSave(true);
}

void TqkBrowDatenGridCtrl::DataSourceDataChange(TObject*, TField*) {
    try {
        TDataSet* ds = GetDataSet();
        // Turns the row into a scroll position: row 51 of 200 with a maximum of 100 gives 50 * 100
        // / 200 = 25. Counting in double avoids an integer product that could overflow on long
        // lists. Without rows there is nothing to divide by, so the bar stays.
        if (FilterCount_ > 0 && Owner->VertScrollBar && ds)
            Owner->VertScrollBar->SetPosition(static_cast<Integer>(std::lround((ds->RecNo() - 1) * double(Owner->VertScrollBar->Max()) / FilterCount_)));
    } catch (const std::exception&) {
        // The scroll bar keeps its place until the next move.
        ProtokolliereAusnahme(u"TqkBrowDBGridCtrl.DataSourceDataChange");
    }
}

// ---------------------------------------------------------------------------------------------
// Moving

void TqkBrowDatenGridCtrl::Reinit() { Owner->BrowResize(); }

Integer TqkBrowDatenGridCtrl::Seite() const {
    // At least 1, as the height is a divisor in the next line.
    const Integer h = Grid ? std::max<Integer>(1, Grid->DefaultRowHeight()) : 1;
    // One less than the rows that fit: 420 pixels at 20 a row give 21 - 1 = 20.
    return Grid ? Grid->ClientHeight() / h - 1 : 1;
}

void TqkBrowDatenGridCtrl::FirstPage() {
    if (TDataSet* ds = GetDataSet(); ds && ds->Active()) ds->First();
}
void TqkBrowDatenGridCtrl::LastPage() {
    if (TDataSet* ds = GetDataSet(); ds && ds->Active()) ds->Last();
}
void TqkBrowDatenGridCtrl::PageDown() {
    // MoveBy stops at the end of the data, so a last, shorter page ends on the last row.
    if (TDataSet* ds = GetDataSet(); ds && ds->Active()) ds->MoveBy(Seite());
}
void TqkBrowDatenGridCtrl::PageUp() {
    if (TDataSet* ds = GetDataSet(); ds && ds->Active()) ds->MoveBy(-Seite());
}
void TqkBrowDatenGridCtrl::LineDown() {
    if (TDataSet* ds = GetDataSet(); ds && ds->Active()) ds->MoveBy(1);
}
void TqkBrowDatenGridCtrl::LineUp() {
    if (TDataSet* ds = GetDataSet(); ds && ds->Active()) ds->MoveBy(-1);
}

void TqkBrowDatenGridCtrl::OnScroll(TObject*, TScrollCode ScrollCode, Integer& ScrollPos) {
    TDataSet* ds = GetDataSet();
    // An empty list ends here, so n below is at least 1 and the clamp has a valid range.
    if (!ds || !ds->Active() || ds->IsEmpty()) return;
    switch (ScrollCode) {
    case scLineUp: LineUp(); break;
    case scLineDown: LineDown(); break;
    case scPageUp: PageUp(); break;
    case scPageDown: PageDown(); break;
    case scTop: FirstPage(); break;
    case scBottom: LastPage(); break;
    case scTrack:
    case scPosition: {
        const Integer max = Owner->VertScrollBar ? std::max<Integer>(1, Owner->VertScrollBar->Max()) : 1;
        const Integer n = ds->RecordCount();
        // The way back from bar to row: position 50 of 100 with 201 rows gives 1 + 50 * 200 / 100
        // = 101. The ends of the bar meet the first and the last row.
        ds->SetRecNo(std::clamp<Integer>(1 + static_cast<Integer>(std::lround(double(ScrollPos) * (n - 1) / max)), 1, n));
        break;
    }
    default: break;
    }
}

// Handles a key for the list and answers whether it is used up; the grid's key handler in InitBrow
// then sets the key to 0. The search box is emptied after most handled keys.
bool TqkBrowDatenGridCtrl::iProcessPostCommand(TShiftState BS, Word BK, bool) {
    if (!Owner->PBrowser) return false;
    // Other state bits, such as held mouse buttons, are dropped, so that the comparisons below can
    // ask for exactly one modifier or none.
    const TShiftState s = BS & (ssShift | ssCtrl | ssAlt);
    // Enter and Insert give the list commands the lists' handlers test (3, 187).
    Owner->brLastComm = s == 0 && BK == VK_RETURN ? 3 : s == 0 && BK == VK_INSERT ? 187 : 0;
    const bool fokus = Grid && Grid->Focused();
    TqkEdit* such = Owner->eFooterSuchFeld;
    const bool suchfokus = such && such->Focused();
    bool r = false;
    // Cleared where the search text is still wanted after the key.
    bool leeren = true;
    // After a plain move the new row becomes the marked one. In the other selection mode it is
    // just noted as the last current record, from which a later selection can go on.
    auto nachMarken = [&] {
        if (Owner->internselect == eInternSelectIntern)
            Owner->AddSelectRow_Current(3);
        else if (TqkBrowMarken* m = BrowMarken(Owner); m && Owner->internselect == eInternSelectdbSelect)
            m->lastaktref = Owner->GetCurrentDatRef();
    };
    if (s == 0) {
        switch (BK) {
        case VK_RETURN:
            // With the focus in the grid its own Enter handler comes first; with the focus in the
            // search box the search handler does, and the text is kept for it.
            if (fokus && Owner->OnBrowEnter) {
                Owner->OnBrowEnter();
                r = true;
            } else if (!suchfokus) {
                r = Owner->ProcessPostCommand();
            } else if (Owner->OnBrowSuchfeldEnter) {
                Owner->OnBrowSuchfeldEnter();
                r = true;
                leeren = false;
            } else if (Owner->OnBrowEnter) {
                Owner->OnBrowEnter();
                r = true;
            } else {
                r = Owner->ProcessPostCommand();
            }
            break;
        case VK_PRIOR:
        case VK_NEXT:
        case VK_UP:
        case VK_DOWN:
            // The old marks go before the move, so that nachMarken marks the row reached and no
            // other.
            Owner->internselect_LoescheAlleMarker();
            if (BK == VK_PRIOR) PageUp();
            else if (BK == VK_NEXT) PageDown();
            else if (BK == VK_UP) LineUp();
            else LineDown();
            nachMarken();
            r = true;
            break;
        case VK_LEFT:
        case VK_RIGHT:
            // Outside the grid the arrows stay unhandled, so that the search box can move its
            // caret with them.
            if (!fokus) return false;
            if (BK == VK_LEFT && Grid->LeftCol() > 1) Grid->SetLeftCol(Grid->LeftCol() - 1);
            if (BK == VK_RIGHT && Grid->LeftCol() < Grid->ColCount() - 1) Grid->SetLeftCol(Grid->LeftCol() + 1);
            r = true;
            break;
        case VK_DELETE:
            if (!fokus && !suchfokus) {
                r = Owner->ProcessPostCommand();
                leeren = false;
            } else {
                Owner->iLoeschen_Datensatz();
                r = true;
            }
            break;
        default: r = Owner->ProcessPostCommand(); break;
        }
    } else if (s == ssCtrl) {
        if (BK == VK_PRIOR || BK == VK_HOME) {
            Owner->internselect_LoescheAlleMarker();
            Owner->FirstPage();
            r = true;
        } else if (BK == VK_NEXT || BK == VK_END) {
            Owner->internselect_LoescheAlleMarker();
            LastPage();
            r = true;
        } else {
            r = Owner->ProcessPostCommand();
        }
    } else if (s == ssShift) {
        switch (BK) {
        // With Shift the cursor moves first and the selection is then extended to the row it has
        // reached.
        case VK_PRIOR: PageUp(); Owner->AddSelectRow_Current(2); r = true; break;
        case VK_NEXT: PageDown(); Owner->AddSelectRow_Current(2); r = true; break;
        case VK_END: LastPage(); Owner->AddSelectRow_Current(2); r = true; break;
        case VK_HOME: Owner->FirstPage(); Owner->AddSelectRow_Current(2); r = true; break;
        case VK_UP: LineUp(); Owner->AddSelectRow_Current(3); r = true; break;
        case VK_DOWN: LineDown(); Owner->AddSelectRow_Current(3); r = true; break;
        // The command is run, yet the answer is false, so the key also goes on to the focused
        // control; Shift with a letter is ordinary typing.
        default: Owner->ProcessPostCommand(); r = false; break;
        }
    } else {
        r = Owner->ProcessPostCommand();
    }
    // A key that has moved or changed something ends the running search. The flag around SetText
    // marks the clearing as the program's own and not as typing.
    if (r && leeren && such && !such->Text().empty()) {
        Owner->Suchfelddontchange = true;
        such->SetText(u"");
        Owner->Suchfelddontchange = false;
    }
    return r;
}
