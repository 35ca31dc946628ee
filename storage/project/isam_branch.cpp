#include "storage/project/isam_branch.h"

#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "storage/isam/if_driver.h"
#include "storage/storage_hooks.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <vector>

namespace {

// One open file set; shared by every record opened under its driver name.
class TIsamSatz : public TdbIsamTreiber {
public:
    ~TIsamSatz() override { Schliesse(); }

    void Schliesse() {
        if (!drv) return;
        try {
            if (IFDValid(&drv)) drv->DestroyDriver();
        } catch (...) {
        }
        delete drv;
        drv = nullptr;
    }

    template <class F>
    bool Ruf(F&& f) {
        if (!drv) return false;
        try {
            f();
            return IFDStack().NrOfErrorsPending() == 0;
        } catch (...) {
            return false;
        }
    }
    static std::string K(const String& s, size_t n) { return StringToAnsi(s.substr(0, n)); }

    bool trErste(Byte index, enumDBLimitTyp) override { return Ruf([&] { drv->IFDFirstRec(index); }); }
    bool trLetzte(Byte index) override { return Ruf([&] { drv->IFDLastRec(index); }); }
    bool trFinde(Byte index, const String& was) override { return Ruf([&] { drv->IFDFindRec(index, K(was, 255)); }); }
    bool trSearch(Byte index, const String& was) override { return Ruf([&] { drv->IFDSearchRec(index, K(was, 255)); }); }
    bool trNaechste(Byte index) override { return Ruf([&] { drv->IFDNextRec(index); }); }
    bool trVorige(Byte index) override { return Ruf([&] { drv->IFDPrevRec(index); }); }
    bool trChange(Integer worklen) override {
        return Ruf([&] {
            if (worklen > 0) drv->IFDSetWriteWorkLen(static_cast<Word>(worklen));
            drv->IFDChangeRec();
        });
    }
    bool trAdd(Integer worklen) override {
        return Ruf([&] {
            if (worklen > 0) drv->IFDSetWriteWorkLen(static_cast<Word>(worklen));
            drv->IFDAddRec();
        });
    }
    void trClear() override { Ruf([&] { drv->IFDClearWorkBuffer(); }); }
    bool trLoesche(bool naechste, Byte) override { return Ruf([&] { drv->IFDDeleteRec(naechste ? IPNextRec : IPNone); }); }
    void* trGetPRec() override { return drv ? drv->WorkBuffer : nullptr; }
    void trLeereTabelle() override { Ruf([&] { drv->IFDDeleteFile(); }); }
    Integer trUsedRecs() override {
        Integer n = 0;
        return Ruf([&] { n = drv->IFDUsedRecs(); }) ? n : 0;
    }
    bool trFindByRef(Integer Ref) override { return Ruf([&] { drv->IFDGetRecByRefNr(Ref); }); }

    IFDriver* drv = nullptr;
    std::vector<Byte> puffer;
};

Byte Fehler(const char16_t* wo) {
    kv::detail::StorageProtokoll(u"initTreiberIsam " + String(wo) + u": " + IntToStr(IsamErrorCode));
    return 2;
}

}  // namespace

Byte initTreiberIsamMitKey(TdbTreiber& Tr, Integer SizeRec, Integer SizeVarRec, const String& DatName, const String& DateiName,
                           Integer AnzKey, bool Netz, const ToKeys* arrKey, IsamKeyBuilder KeyFunc, bool createOnFail) {
    try {
        if (!IFDIstInitialisiert()) IFDInitIsam(0, 64, 32);
        const std::string name = StringToAnsi(DatName);
        // A set already open under this name belongs to another record; sharing it is not built.
        if (IFDFindDriverByName(name)) return 2;
        if (SizeRec <= 0 || SizeRec > 65535 || SizeVarRec <= 0 || SizeVarRec > SizeRec) return 2;
        auto satz = std::make_unique<TIsamSatz>();
        satz->puffer.assign(static_cast<size_t>(SizeRec), 0);
        satz->drv = new IFDriver;
        FuncBuildKey bau = [KeyFunc](const void* rec, int k) -> IFDKeyStr {
            if (!KeyFunc) throw EDBError(2, "no key builder", "");
            // Key texts carry one key byte per character.
            const String t = KeyFunc(rec, k);
            IFDKeyStr b(t.size(), '\0');
            for (size_t i = 0; i < t.size(); ++i) b[i] = static_cast<char>(t[i] & 0xFF);
            return b;
        };
        const Integer keys = arrKey ? std::min<Integer>(AnzKey, arrKey->MaxIndex) : 0;
        const bool ok = satz->drv->InitEMS(&satz->drv, name, StringToUtf8(DateiName.substr(0, 255)), false, Netz,
                                           SizeVarRec != SizeRec, createOnFail, static_cast<Word>(SizeVarRec),
                                           static_cast<Word>(keys), satz->puffer.data(), static_cast<Word>(SizeRec), bau, 32);
        if (!ok) {
            delete satz->drv;
            satz->drv = nullptr;
            return Fehler(u"InitEMS");
        }
        auto ok2 = [] { return IFDStack().NrOfErrorsPending() == 0; };
        for (Integer k = 1; k <= keys && ok2(); ++k) {
            TRecKey d = arrKey->get(static_cast<Byte>(k));
            satz->drv->IFDDefineKey(static_cast<Word>(k), d.len, d.dup);
        }
        if (!ok2()) return Fehler(u"IFDDefineKey");
        std::error_code ec;
        if (createOnFail && !std::filesystem::exists(satz->drv->FileName + ".DAT", ec)) satz->drv->IFDCreateFile();
        if (!ok2()) return Fehler(u"IFDCreateFile");
        satz->drv->IFDOpenFile();
        if (!ok2()) return Fehler(u"IFDOpenFile");
        Tr.IsamRec = satz->puffer.data();
        Tr.IsamSize = SizeRec;
        Tr.IsamTreiber = satz.get();
        Tr.IsamDrv = std::move(satz);
        return 0;
    } catch (const std::exception& e) {
        kv::detail::StorageProtokoll(u"exception initTreiberIsam: " + Utf8ToString(e.what()));
        return 2;
    } catch (...) {
        kv::detail::StorageProtokoll(u"exception initTreiberIsam");
        return 2;
    }
}

bool SchliesseIsamTreiber(TdbTreiber& Tr) {
    if (!Tr.IsamDrv) {
        Tr.IsamTreiber = nullptr;
        return false;
    }
    auto* s = static_cast<TIsamSatz*>(Tr.IsamDrv.get());
    if (s->drv && s->drv->ifdAnzahl > 0) {
        --s->drv->ifdAnzahl;
        return true;
    }
    try {
        if (s->drv && IFDValid(&s->drv)) s->drv->IFDCloseFile();
    } catch (...) {
    }
    Tr.IsamDrv.reset();
    Tr.IsamTreiber = nullptr;
    Tr.IsamRec = nullptr;
    Tr.IsamSize = 0;
    return false;
}

void InstalliereIsamZweig() {
    TIsamZweig z = IsamZweig();
    z.initTreiberIsam = [](TdbTreiber& Tr, Integer SizeRec, Integer SizeVarRec, const String& DatName, const String& DateiName,
                           Integer AnzKey, bool Netz, const ToKeys* arrKey) {
        return initTreiberIsamMitKey(Tr, SizeRec, SizeVarRec, DatName, DateiName, AnzKey, Netz, arrKey, {});
    };
    z.SchliesseIsam = [](TdbTreiber& Tr) { return SchliesseIsamTreiber(Tr); };
    z.DBIstInitialisiert = [] { return IFDIstInitialisiert(); };
    SetIsamZweig(std::move(z));
}
