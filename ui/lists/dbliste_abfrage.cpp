// The data list's query: set-up on the table's connection, the SQL text from key range, filter,
// grouping, limit and order, the rebuild only when one of them changed, the count, the
// positioning after opening, the refreshes that keep the row; and the calculated fields, the text
// of a field and the row id of the current row.
#include "ui/lists/dbliste.h"

#include "core/facade/program_facade.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "foundation/ssobject.h"
#include "foundation/string_toolkit.h"
#include "platform/db/data_source.h"
#include "platform/db/db_error.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/dialogs.h"
#include "storage/db_base.h"
#include "storage/db_treiber.h"
#include "storage/sqlite/sqlite_driver.h"
#include "ui/browser/qkbrow.h"
#include "ui/widgets/qk_paintdbctrlgrid.h"

#include <algorithm>

namespace {

TSqLiteDriver* Treiber(TqkBrow* b) {
    TdbTreiber* t = b->dbFeld ? b->dbFeld->getDB() : nullptr;
    return t ? t->SqLiteTreiber : nullptr;
}

void Spur(const String& was, const String& tabelle) {
    if (oProgrammFkt) oProgrammFkt->SQLMonitor(u"browliste - ***************** " + was + u" - " + tabelle, 0);
}

String KeyText(const TKeyStr& k) { return oStrings ? oStrings->KeyStr2Str(k) : String(); }

// The words of an order list: column and direction.
struct TOrdnungsSpalte {
    String spalte;
    bool absteigend = false;
};

std::vector<TOrdnungsSpalte> OrdnungLesen(const String& s) {
    std::vector<TOrdnungsSpalte> r;
    size_t von = 0;
    while (von <= s.size()) {
        size_t bis = s.find(u',', von);
        if (bis == String::npos) bis = s.size();
        String teil = Trim(s.substr(von, bis - von));
        TOrdnungsSpalte o;
        const String gross = UpperCase(teil);
        auto endetMit = [&](StringView w) {
            return gross.size() > w.size() && gross.compare(gross.size() - w.size(), w.size(), w) == 0 &&
                   gross[gross.size() - w.size() - 1] == u' ';
        };
        if (endetMit(u"DESC")) {
            o.absteigend = true;
            teil = Trim(teil.substr(0, teil.size() - 4));
        } else if (endetMit(u"ASC")) {
            teil = Trim(teil.substr(0, teil.size() - 3));
        }
        o.spalte = teil;
        if (!o.spalte.empty()) r.push_back(o);
        von = bis + 1;
    }
    return r;
}

}  // namespace

String kv::detail::DBListeOrderFuerLimit(const String& sorderq, Integer limit) {
    std::vector<TOrdnungsSpalte> o = OrdnungLesen(sorderq);
    if (o.empty() || limit == 0) return sorderq;
    // A negative limit takes the last rows: the order runs downwards. A positive one takes the
    // first rows: the order runs upwards. An order whose first column already runs that way stays.
    const bool umkehren = limit < 0 ? !o.front().absteigend : o.front().absteigend;
    if (!umkehren) return sorderq;
    String r;
    for (const TOrdnungsSpalte& s : o) {
        if (!r.empty()) r += u",";
        r += s.spalte;
        if (!s.absteigend) r += u" DESC";
    }
    return r;
}

void TqkBrowDBListe::Fehlermeldung(const std::exception& e, const char* methode) const {
    const String m = Utf8ToString(e.what());
    ProtokolliereAusnahme(Utf8ToString(methode), m);
    if (dynamic_cast<const EFDDBEngineException*>(&e))
        ShowMessage(m);
    else
        ShowMessage(Utf8ToString(typeid(e).name()) + u" " + m);
}

// ---------------------------------------------------------------------------------------------
// Query object

void TqkBrowDBListe::InitDataSource(bool reinit) {
    try {
        altsqltext.clear();
        altgroupby.clear();
        altFDHeader.clear();
        FDCalcFields.clear();
        FDAnzCalcFields = 0;
        altlimit = 0;
        Owner->FDFelder.clear();
        Owner->FDHeader.clear();
        Owner->keineAktualisierung_bei_wechslesortierung = false;
        naechsterRefMode = eBrowRefExakt;
        warbeforeopen = false;
        if (!query_) {
            query_ = std::make_unique<TFDQuery>();
            quelle_ = std::make_unique<TDataSource>();
            DataSourceDB = quelle_.get();
            DataSourceDB->SetDataSet(query_.get());
        } else {
            query_->Close();
        }
        if (reinit) ReinitFields();
        TSqLiteDriver* d = Treiber(Owner);
        if (!d) return;
        query_->SetConnection(d->FDConnection);
        if (Grid) Grid->SetDataSource(DataSourceDB);
        DataSourceDB->OnDataChange = [this](TObject*, TField*) { DatenGeaendert(); };
        QTableName = d->TabelleName;
        query_->BeforeOpen = [this](TDataSet* ds) { FDQueryBeforeOpen(ds); };
        query_->OnCalcFields = [this](TDataSet* ds) { BrowGridFDQueryCalcFields(ds); };
        query_->AutoCalcFields = false;
        // Rows are read as the panels reach them; the images only when asked for.
        query_->FetchOptions().Mode = fmOnDemand;
        query_->FetchOptions().Items = 0;
        DataSourceDB->SetEnabled(true);
    } catch (const std::exception& e) {
        Fehlermeldung(e, "TqkBrowDBListeCtrl.InitDataSource");
    }
}

// ---------------------------------------------------------------------------------------------
// Order and condition

void TqkBrowDBListe::SetDataQuery(bool updateerzwingen, const TKeyStr& NewKeyStr, Integer NewRef, enumBrowRefMode RefMode) {
    if (Owner->Datenzugriff_gesperrt) return;
    TSqLiteDriver* d = Treiber(Owner);
    if (!d || !query_) return;
    ShowHint(false);
    if (naechsterRefMode != eBrowRefExakt) {
        RefMode = static_cast<enumBrowRefMode>(naechsterRefMode);
        naechsterRefMode = eBrowRefExakt;
    }
    query_->DisableControls();
    DataSourceDB->SetEnabled(false);
    struct Wieder {
        TqkBrowDBListe* c;
        ~Wieder() {
            c->query_->EnableControls();
            c->DataSourceDB->SetEnabled(true);
        }
    } wieder{this};
    const Integer k = Owner->GetCurrentKeyNr();
    const String sordert = d->AufbauOrder(k, u"", false, false);
    const String sorderq = Trim(d->AufbauOrder(k, Owner->SearchDESC ? u"<Q" : u"", false, true));
    const String low = KeyText(Owner->PBrowser->LowKey_), high = KeyText(Owner->PBrowser->HighKey_);
    String swhere = low.empty() && high.empty() ? String() : Trim(d->AufbauWhere(k, low, high, false));
    if (swhere.find(u"CALL >=") != String::npos && swhere.find(u"CALL <=") != String::npos) {
        String wkd = StringReplace(swhere, u"CALL >=", u"WKD >=", rfReplaceAll);
        wkd = StringReplace(wkd, u"CALL <=", u"WKD <=", rfReplaceAll);
        swhere = u"(" + swhere + u") OR (" + wkd + u")";
    }
    const String& f = Owner->FDFilter;
    if (!f.empty()) swhere = swhere.empty() ? f : u"(" + swhere + u") and (" + f + u")";
    lastdataquery_sordert = sordert;
    lastdataquery_sorderq = sorderq;
    lastdataquery_orderstandard = true;
    lastdataquery_swhere = swhere;
    lastdataquery_fdheader = Owner->FDHeader;
    lastdataquery_NewKeyStr = NewKeyStr;
    lastdataquery_NewRef = NewRef;
    lastdataquery_RefMode = RefMode;
    SetDataQueryPrim(sordert, sorderq, true, swhere, Owner->FDHeader, updateerzwingen, NewKeyStr, NewRef, RefMode);
}

// ---------------------------------------------------------------------------------------------
// Query, count and position

void TqkBrowDBListe::SetDataQueryPrim(const String& sordert, const String& sorderq_, bool orderstandard, const String& swhere_,
                                      const String& fdheader, bool updateerzwingen, const TKeyStr& NewKeyStr, Integer NewRef,
                                      enumBrowRefMode RefMode) {
    (void)sordert;
    TSqLiteDriver* d = Treiber(Owner);
    if (!d || !query_) return;
    String sorderq = sorderq_, swhere = swhere_;
    const Integer k = Owner->GetCurrentKeyNr();
    Integer curRef = 0;
    String curKey = u"---";
    bool reopened = false, rebuilt = false;
    Integer rowCount = 0;
    auto hatFelder = [this] { return query_->Active() && query_->FieldCount() > 0; };
    auto zeilenId = [&](const char16_t* praefix, Integer& ziel) {
        try {
            TField* f = query_->FindField(u"hrowID");
            if (f && !query_->IsEmpty()) ziel = f->AsInteger();
        } catch (const std::exception& e) {
            ProtokolliereAusnahme(u"TqkBrowDBListeCtrl.SetDataQueryPrim", Utf8ToString(e.what()));
            Messages().qkHinweis(String(praefix) + Uebersetze(u"Datenbankfehler"), Uebersetze(u"Feldzugriff fehlgeschlagen"),
                                 d->TabelleName + u" " + Utf8ToString(e.what()), false);
        }
    };
    const String neuerSchluessel = KeyText(NewKeyStr);

    LastResultLocate_ = false;
    Owner->sperrecalcfields = false;
    if (NewRef > 0 && hatFelder()) {
        zeilenId(u"SDQ1-", curRef);
        if (NewRef != curRef) Owner->sperrecalcfields = true;
    } else if (!neuerSchluessel.empty() && hatFelder()) {
        if (RefMode == eBrowRefExakt || RefMode == eBrowRefNaechste) {
            curKey = query_->IsEmpty() ? String() : d->BuildKeyWithNumberExtern(k, query_.get());
            if (curKey != neuerSchluessel) Owner->sperrecalcfields = true;
        } else if (RefMode == eBrowRefErste || RefMode == eBrowRefLetzte) {
            Owner->sperrecalcfields = true;
        }
    } else if (hatFelder()) {
        Owner->sperrecalcfields = true;
    }

    const bool altSperre = Owner->sperreafterscroll;
    Owner->sperreafterscroll = true;
    try {
        const String stand = sorderq + swhere + Owner->FDFilterWerteText();
        const bool gleich = stand == altsqltext && fdheader == altFDHeader && Owner->FDLimit == altlimit &&
                            Owner->FDGroupBy == altgroupby;
        if (gleich) {
            sorderq = u"-";
            swhere = u"-";
        } else {
            query_->Close();
            arrZellen.clear();
            Owner->sperrecalcfields = true;
            rebuilt = true;
            altsqltext = stand;
            altlimit = Owner->FDLimit;
            altgroupby = Owner->FDGroupBy;
            // Equal date and time show the later-stored QSO first (the date column is "DatumESC"
            // in older logbook layouts, "QSO_DATE" in the program's own).
            if (orderstandard &&
                (QTableName.find(u"LB60") != String::npos || QTableName.find(u"LB70") != String::npos) &&
                (sorderq == u"DatumESC,TIME_ON" || sorderq == u"QSO_DATE,TIME_ON"))
                sorderq += u",hrowID DESC";
            const Integer L = Owner->FDLimit;
            const String& G = Owner->FDGroupBy;
            String bedingung = u"from " + QTableName;
            if (!swhere.empty()) bedingung += u" WHERE " + swhere;
            String T = bedingung;
            if (!G.empty()) T += u" GROUP BY " + G;
            if (!sorderq.empty()) T += u" ORDER BY " + kv::detail::DBListeOrderFuerLimit(sorderq, L);
            if (L != 0) T += u" Limit " + IntToStr(L < 0 ? -L : L);
            // The count of the matching rows, of the groups when grouped; limit and order do not
            // change it.
            LetzteZaehlung = G.empty() ? u"select count(*) " + bedingung
                                       : u"select count(*) from (select 1 " + bedingung + u" GROUP BY " + G + u")";
            dbcount = 0;
            {
                TFDQuery zaehler(query_->Connection());
                zaehler.FetchOptions().Mode = fmAll;
                zaehler.SQL().SetText(LetzteZaehlung);
                d->SetzeWhereParameterExtern(zaehler);
                d->BindeZusatz(zaehler);
                Owner->BindeFDFilterWerte(zaehler);
                zaehler.Open();
                if (!zaehler.IsEmpty() && !zaehler.Fields(0).IsNull()) dbcount = zaehler.Fields(0).AsInteger();
                zaehler.Close();
            }
            LetzteAbfrage = u"select * " + T;
            query_->SQL().SetText(LetzteAbfrage);
            d->SetzeWhereParameterExtern(*query_);
            d->BindeZusatz(*query_);
            Owner->BindeFDFilterWerte(*query_);
        }
        if (rebuilt) {
            warbeforeopen = false;
            Tssobject().ssProt(u"DB open " + d->TabelleName, false);
            Spur(u"open", d->TabelleName);
            query_->Open();
            reopened = true;
            if (!warbeforeopen && altFDHeader != fdheader) {
                FDQueryBeforeOpen(query_.get());
                query_->Close();
                query_->Open();
            }
            warbeforeopen = false;
            // The rows listed follow from the count and the limit; reading them all to count
            // them would walk every row id of a large logbook.
            const Integer L = Owner->FDLimit;
            rowCount = L != 0 ? std::min(dbcount, L < 0 ? -L : L) : dbcount;
            FilterCount_ = std::max(rowCount, dbcount);
        }
        altFDHeader = fdheader;
        if (updateerzwingen && !reopened) {
            refresh_Position(true);
            reopened = !Owner->sperrecalcfields;
        }
        Owner->sperrecalcfields = false;
        if (NewRef > 0 && hatFelder()) {
            zeilenId(u"SDQ2-", curRef);
            if (curRef != NewRef || !reopened || (rebuilt && RefMode == eBrowRefErste) || (rebuilt && rowCount == 1)) {
                switch (RefMode) {
                case eBrowRefExakt:
                case eBrowRefNaechste: LastResultLocate_ = query_->Locate(u"hrowID", TDBValue(NewRef)); break;
                case eBrowRefErste: query_->First(); break;
                case eBrowRefLetzte: query_->Last(); break;
                case eBrowRefNone: break;
                }
            }
        } else if (!neuerSchluessel.empty() && hatFelder()) {
            switch (RefMode) {
            case eBrowRefExakt:
            case eBrowRefNaechste: {
                if (curKey == u"---") curKey = query_->IsEmpty() ? String() : d->BuildKeyWithNumberExtern(k, query_.get());
                if (curKey == neuerSchluessel) break;
                // The first row whose key is not below the wanted one, in key order.
                query_->First();
                bool gefunden = false;
                while (!query_->Eof()) {
                    if (d->BuildKeyWithNumberExtern(k, query_.get()) >= neuerSchluessel) {
                        gefunden = true;
                        break;
                    }
                    query_->Next();
                }
                if (!gefunden) query_->Last();
                break;
            }
            case eBrowRefErste: query_->First(); break;
            case eBrowRefLetzte: query_->Last(); break;
            case eBrowRefNone: break;
            }
        } else if (hatFelder()) {
            switch (RefMode) {
            case eBrowRefExakt:
            case eBrowRefErste: query_->First(); break;
            case eBrowRefLetzte:
            case eBrowRefNaechste: query_->Last(); break;
            case eBrowRefNone: break;
            }
        }
    } catch (const std::exception& e) {
        // A faulty condition (for instance from the search): the user sees the message, and the
        // recorded query is forgotten so that the next call tries again instead of keeping the
        // closed query.
        ProtokolliereAusnahme(u"TqkBrowDBListeCtrl.SetDataQueryPrim", Utf8ToString(e.what()));
        altsqltext.clear();
        altFDHeader.clear();
        FilterCount_ = 0;
        dbcount = 0;
        arrZellen.clear();
        ShowMessage(d->TabelleName + u" " + Utf8ToString(e.what()));
    }
    Owner->sperrecalcfields = false;
    Owner->sperreafterscroll = altSperre;
}

void TqkBrowDBListe::EnableControls_() {
    if (!Grid || !Grid->DataSource() || !query_) return;
    SetDataQueryPrim(lastdataquery_sordert, lastdataquery_sorderq, lastdataquery_orderstandard, lastdataquery_swhere,
                     lastdataquery_fdheader, DisableControls_, lastdataquery_NewKeyStr, lastdataquery_NewRef,
                     lastdataquery_RefMode);
    DisableControls_ = false;
    if (query_->ControlsDisabled()) query_->EnableControls();
}

// ---------------------------------------------------------------------------------------------
// Refreshes

bool TqkBrowDBListe::refresh_Position(bool neueinlesen) {
    if (!query_) return true;
    const bool alt = Owner->sperreafterscroll;
    Owner->sperreafterscroll = true;
    struct Zurueck {
        TqkBrow* b;
        bool alt;
        ~Zurueck() { b->sperreafterscroll = alt; }
    } zurueck{Owner, alt};
    bool result = false;
    try {
        if (!query_->Active()) return true;
        if (query_->RecordCount() < 2) {
            try {
                query_->Refresh();
            } catch (const std::exception& e) {
                // The list shows what it had; the row stays where it is.
                ProtokolliereAusnahme(u"TqkBrowDBListeCtrl.refresh_Position", Utf8ToString(e.what()));
            }
            return true;
        }
        const String id = query_->FieldByName(u"hRowID").AsString();
        const TBookmark B = query_->GetBookmark();
        if (neueinlesen) query_->Refresh();
        try {
            bool back = !bookmarkvergleichgesperrt;
            if (query_->BookmarkValid(B)) {
                query_->GotoBookmark(B, false);
                if (query_->FieldByName(u"hRowID").AsString() == id) {
                    result = true;
                } else {
                    query_->Locate(u"hrowID", TDBValue(StrToIntDef(id, 0)));
                    result = query_->FieldByName(u"hRowID").AsString() == id;
                    back = false;
                }
            }
            const TBookmark jetzt = query_->GetBookmark();
            if (back && !jetzt.empty() && query_->BookmarkValid(B) && query_->CompareBookmarks(jetzt, B) != 0)
                query_->GotoBookmark(B, false);
        } catch (const std::exception& e) {
            // The row could not be found again; the answer says so.
            ProtokolliereAusnahme(u"TqkBrowDBListeCtrl.refresh_Position", Utf8ToString(e.what()));
        }
    } catch (const std::exception& e) {
        Fehlermeldung(e, "TqkBrowDBListeCtrl.refresh_Position");
    }
    return result;
}

void TqkBrowDBListe::refresh_Position2() {
    if (!query_ || !query_->Active()) return;
    try {
        if (query_->IsEmpty()) {
            query_->Refresh();
            return;
        }
        const TBookmark B = query_->GetBookmark();
        query_->DisableControls();
        struct Wieder {
            TFDQuery* q;
            ~Wieder() { q->EnableControls(); }
        } wieder{query_.get()};
        query_->Refresh();
        if (query_->BookmarkValid(B)) query_->GotoBookmark(B, false);
    } catch (const std::exception& e) {
        Fehlermeldung(e, "TqkBrowDBListeCtrl.refresh_Position2");
    }
}

void TqkBrowDBListe::GotoBookmarkOhneZentrieren(TDataSet* DataSet, const TBookmark& b) {
    if (!DataSet || b.empty()) return;
    if (DataSet->State() == dsEdit || DataSet->State() == dsInsert) DataSet->Post();
    DataSet->GotoBookmark(b, false);
}

// ---------------------------------------------------------------------------------------------
// Calculated fields and field values

void TqkBrowDBListe::FDQueryBeforeOpen(TDataSet* DataSet) {
    if (inqueryopen || altFDHeader == Owner->FDHeader || !DataSet) return;
    inqueryopen = true;
    altFDHeader = Owner->FDHeader;
    try {
        // The field list of the statement; a calculated field of the same name as a column would
        // be refused.
        DataSet->FieldDefs().Update();
        FDAnzCalcFields = 0;
        FDCalcFields.clear();
        auto feldname = [this](const String& eintrag) {
            const String t = Trim(eintrag);
            const String& fl = Owner->FDFelder;
            size_t p = String::npos;
            if (fl.compare(0, t.size() + 1, t + u":") == 0)
                p = t.size() + 1;
            else if (size_t q = fl.find(u";" + t + u":"); q != String::npos)
                p = q + t.size() + 2;
            if (p == String::npos) return t;
            const size_t e = fl.find(u';', p);
            return fl.substr(p, e == String::npos ? String::npos : e - p);
        };
        std::vector<String> neu;
        auto anlegen = [&](const String& name, bool mitGroesse) {
            if (name.empty() || DataSet->FieldDefs().IndexOf(name) >= 0) return;
            if (std::find(neu.begin(), neu.end(), name) != neu.end()) return;
            // A field of the same name from an earlier build is made anew.
            if (TField* alt = DataSet->FindField(name)) {
                if (alt->FieldKind() != fkCalculated) return;
                DataSet->RemoveCalcField(*alt);
            }
            DataSet->AddCalcField(name, mitGroesse ? 100 : 0);
            neu.push_back(name);
            ++FDAnzCalcFields;
            FDCalcFields += u";" + name;
        };
        const String& kopf = Owner->FDHeader;
        size_t von = 0;
        while (von < kopf.size()) {
            size_t bis = kopf.find(u';', von);
            if (bis == String::npos) bis = kopf.size();
            anlegen(feldname(kopf.substr(von, bis - von)), true);
            von = bis + 1;
        }
        anlegen(feldname(u"calcfieldunsichtbar"), false);
    } catch (const std::exception& e) {
        // The fields made so far stay; the list shows the others empty.
        ProtokolliereAusnahme(u"TqkBrowDBListeCtrl.FDQueryBeforeOpen", Utf8ToString(e.what()));
    }
    warbeforeopen = true;
    inqueryopen = false;
}

void TqkBrowDBListe::BrowGridFDQueryCalcFields(TDataSet* DataSet) {
    if (Owner->OnCalcFields) Owner->OnCalcFields(DataSet);
}

String TqkBrowDBListe::GetFeldWert(const String& Feldname) {
    if (!query_ || !query_->Active()) return {};
    try {
        for (Integer i = 0; i < query_->FieldCount(); ++i) {
            TField& f = query_->Fields(i);
            if (f.FieldName() == Feldname) return query_->IsEmpty() ? String() : f.AsString();
        }
    } catch (const std::exception& e) {
        ProtokolliereAusnahme(u"TqkBrowDBListeCtrl.GetFeldWert", Utf8ToString(e.what()));
        Messages().qkHinweis(u"GFF-" + Uebersetze(u"Datenbankfehler"), Uebersetze(u"Feldzugriff fehlgeschlagen"),
                             QTableName + u" " + Utf8ToString(e.what()), false);
    }
    return {};
}

Integer TqkBrowDBListe::GetCurrentDatRef() {
    if (!query_ || !query_->Active()) return 0;
    try {
        for (Integer i = 0; i < query_->FieldCount(); ++i) {
            TField& f = query_->Fields(i);
            if (f.FieldName() == u"hrowID") return query_->IsEmpty() || f.IsNull() ? 0 : f.AsInteger();
        }
    } catch (const std::exception& e) {
        ProtokolliereAusnahme(u"TqkBrowDBListeCtrl.GetCurrentDatRef", Utf8ToString(e.what()));
        ShowMessage(QTableName + u" " + Utf8ToString(e.what()));
    }
    return 0;
}

Integer TqkBrowDBListe::GetCurrentRec() {
    try {
        return GetCurrentDatRef() > 0 ? 0 : 1;
    } catch (const std::exception& e) {
        // No current row: the answer says so.
        ProtokolliereAusnahme(u"TqkBrowDBListeCtrl.GetCurrentRec", Utf8ToString(e.what()));
        return 1;
    }
}

void TqkBrowDBListe::ReinitFields() {
    if (!query_) return;
    try {
        query_->ClearFields();
        FDAnzCalcFields = 0;
        FDCalcFields.clear();
    } catch (const std::exception& e) {
        Fehlermeldung(e, "TqkBrowDBListeCtrl.ReinitFields");
    }
}

TDataSet* TqkBrowDBListe::GetDataSet() { return Grid && DataSourceDB ? DataSourceDB->DataSet() : nullptr; }
