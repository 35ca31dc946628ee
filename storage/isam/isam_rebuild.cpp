// Restructuring, re-indexing and reorganising a file set that is not open.
#include "storage/isam/isam_internal.h"

#include <algorithm>
#include <new>

using namespace kv::detail;

namespace {

struct Parts {
    std::string data, index, saved;
    bool separateSaved = false;
};

Parts SplitName(const std::string& name) {
    Parts p;
    std::size_t a = name.find(';');
    p.data = name.substr(0, a);
    p.index = p.data;
    p.saved = p.data;
    if (a != std::string::npos) {
        std::size_t b = name.find(';', a + 1);
        p.index = name.substr(a + 1, b == std::string::npos ? std::string::npos : b - a - 1);
        if (b != std::string::npos) {
            p.saved = name.substr(b + 1);
            p.separateSaved = !p.saved.empty();
            if (!p.separateSaved) p.saved = p.data;
        }
    }
    return p;
}

// Buffered reading of whole records for a rebuild (records up to 16384 bytes).
class RecReader {
public:
    RecReader(IsamFile& f, Integer len) : f_(f), len_(len) {
        if (len_ <= 16384) {
            for (Integer n = 32768 / len_; n >= 2; --n) {
                try {
                    buf_.resize(std::size_t(n) * std::size_t(len_));
                    cap_ = n;
                    break;
                } catch (const std::bad_alloc&) {
                    // A smaller buffer is tried next; without one the records are read one by one.
                }
            }
        }
    }
    // Reads record nr; false at the end of the file (status clear) or on an error.
    bool Read(Integer nr, Byte* out) {
        if (cap_ > 0) {
            if (nr >= first_ && nr < first_ + count_) {
                std::memcpy(out, At(nr), std::size_t(len_));
                return true;
            }
            if (nr == first_ + count_ || count_ == 0) {
                Load(nr);
                if (!IsamSuccess) return false;
                if (nr >= first_ && nr < first_ + count_) {
                    std::memcpy(out, At(nr), std::size_t(len_));
                    return true;
                }
                return false;
            }
        }
        const Int64 size = IsamFileSize(f_);
        if (!IsamSuccess || Int64(nr + 1) * len_ > size) return false;
        return IsamFileRead(f_, Int64(nr) * len_, std::size_t(len_), out);
    }
    void MarkDeleted(Integer nr) {
        if (cap_ > 0 && nr >= first_ && nr < first_ + count_) At(nr)[0] = 1;
    }
    void Reset() {
        first_ = 1;
        count_ = 0;
    }

private:
    Byte* At(Integer nr) { return buf_.data() + std::size_t(nr - first_) * std::size_t(len_); }
    void Load(Integer nr) {
        const Int64 size = IsamFileSize(f_);
        if (!IsamSuccess) return;
        Int64 avail = size / len_ - nr;
        Integer c = static_cast<Integer>(std::clamp<Int64>(avail, 0, cap_));
        first_ = nr;
        count_ = 0;
        if (c > 0 && IsamFileRead(f_, Int64(nr) * len_, std::size_t(c) * std::size_t(len_), buf_.data())) count_ = c;
    }
    IsamFile& f_;
    Integer len_;
    std::vector<Byte> buf_;
    Integer cap_ = 0, first_ = 1, count_ = 0;
};

// Buffered appending to a new, empty file set.
class RecWriter {
public:
    RecWriter(IsamFileBlock* fb) : fb_(fb), len_(fb->DIDPtr[0].Len) {
        if (len_ <= 16384) {
            for (Integer n = 32768 / len_; n >= 2; --n) {
                try {
                    buf_.resize(std::size_t(n) * std::size_t(len_));
                    cap_ = n;
                    break;
                } catch (const std::bad_alloc&) {
                    // A smaller buffer is tried next; without one the records are read one by one.
                }
            }
        }
        next_ = fb->DIDPtr[0].HighNr + 1;
    }
    Integer NextNr() const { return next_ + waiting_; }
    bool Add(const Byte* rec) {
        if (cap_ == 0) {
            Integer nr = 0;
            IsamAddRec(fb_, nr, rec);
            return IsamSuccess;
        }
        std::memcpy(buf_.data() + std::size_t(waiting_) * std::size_t(len_), rec, std::size_t(len_));
        if (++waiting_ == cap_) return Flush();
        return true;
    }
    bool Flush() {
        if (waiting_ == 0) return true;
        MarkChanged(fb_);
        if (!IsamFileWrite(fb_->DatF, Int64(next_) * len_, std::size_t(waiting_) * std::size_t(len_), buf_.data()))
            return false;
        auto& d = fb_->DIDPtr[0];
        d.HighNr += waiting_;
        d.HeaderChanged = true;
        next_ += waiting_;
        waiting_ = 0;
        return true;
    }

private:
    IsamFileBlock* fb_;
    Integer len_;
    std::vector<Byte> buf_;
    Integer cap_ = 0, next_ = 1, waiting_ = 0;
};

// Reads the next logical variable-length record from `cur` on; false at the end or on an error.
bool ReadVarRecord(RecReader& rd, Integer L, Integer& cur, std::vector<Byte>& out, Word& len, Integer& first) {
    std::vector<Byte> sec(static_cast<std::size_t>(L));
    for (;;) {
        if (!rd.Read(cur, sec.data())) return false;
        if (GetI32(sec.data()) == 0) break;
        ++cur;
    }
    first = cur++;
    const int maxSec = (65525 - L) / (L - 6) + 2;
    out.clear();
    Integer used = GetU16(sec.data() + L - 6), next = GetI32(sec.data() + L - 4);
    if (used > L - 6) {
        SetError(10415);
        return false;
    }
    out.insert(out.end(), sec.begin(), sec.begin() + used);
    for (int i = 1; next != 0; ++i) {
        if (i >= maxSec || next < 1 || !rd.Read(next, sec.data())) {
            if (IsamSuccess) SetError(10415);
            return false;
        }
        used = GetU16(sec.data() + L - 6);
        if (used > L - 7 || sec[0] != 1) {
            SetError(10415);
            return false;
        }
        out.insert(out.end(), sec.begin() + 1, sec.begin() + 1 + used);
        next = GetI32(sec.data() + L - 4);
    }
    if (out.empty() || out.size() > 65535) {
        SetError(10415);
        return false;
    }
    len = static_cast<Word>(out.size());
    return true;
}

bool MakeDataFile(const std::string& datName, Integer recLen) {
    IsamFile f;
    if (!IsamFileCreate(f, datName, false)) return false;
    IsamDescr d;
    d.Len = recLen;
    std::vector<Byte> rec0(static_cast<std::size_t>(recLen), 0);
    PackDataHeader(d, 0, rec0.data());
    bool ok = IsamFileWrite(f, 0, rec0.size(), rec0.data());
    IsamFileClose(f);
    return ok && IsamSuccess;
}

void DeleteQuiet(const std::string& n) {
    auto st = IsamSaveStatus();
    if (IsamFileExists(n)) IsamFileDelete(n);
    IsamRestoreStatus(st);
}

}  // namespace

bool IsamStandardConvert(void*, const void* oldRec, void* newRec, Word& len) {
    if (GetI32(static_cast<const Byte*>(oldRec)) != 0) return false;
    std::memcpy(newRec, oldRec, len);
    return true;
}

void IsamRestructFileBlock(const std::string& name, Integer newLen, Integer oldLen, bool varRec, Integer extraLen,
                           IsamConvertFunc conv, void* convCtx) {
    if (!IsamEnter(IsamNoFileBlock, 0)) return;
    const Integer limit = varRec ? 65520 : 65535;
    if (newLen > limit || oldLen > limit || newLen < 21 || oldLen < 21) {
        SetError(newLen < 21 || oldLen < 21 ? 10020 : 10412);
        return;
    }
    const Parts p = SplitName(name);
    const std::string dat = IsamForceExtension(p.data, IsamDatExtension);
    const std::string sav = IsamForceExtension(p.saved, IsamSavExtension);
    const std::string ix = IsamForceExtension(p.index, IsamIxExtension);
    if (IsamFileExists(sav) && IsamFileExists(dat)) {
        SetError(10465);
        return;
    }
    if (varRec && static_cast<Integer>(VRecBuffer().size()) < std::max(newLen, oldLen)) {
        SetError(10411);
        return;
    }
    if (!varRec) extraLen = 0;
    if (!conv) conv = IsamStandardConvert;
    // 2. put the data file aside
    bool savedExisted = false;
    if (!IsamFileRename(dat, sav)) {
        if (IsamErrorCode == 10140) {
            ForceError(10399);
            return;
        }
        if (IsamFileExists(sav)) {
            savedExisted = true;
            IsamClearStatus();
        } else if (p.separateSaved && IsamFileExists(dat)) {
            IsamClearStatus();
            DeleteQuiet(ix);
            if (!IsamFileCopy(dat, sav, true)) return;
        } else {
            ForceError(10410);
            return;
        }
    }
    IsamFileBlock* nfb = nullptr;
    IsamFile old;
    auto fail = [&] {
        auto st = IsamSaveStatus();
        IsamClearStatus();
        IsamFileClose(old);
        if (nfb) IsamCloseFileBlock(nfb);
        IsamClearStatus();
        DeleteQuiet(dat);
        if (!savedExisted) {
            IsamClearStatus();
            if (!IsamFileRename(sav, dat)) {
                IsamClearStatus();
                IsamFileCopy(sav, dat, true);
            }
        }
        IsamRestoreStatus(st);
    };
    // 3. the new data file
    if (!MakeDataFile(dat, newLen)) return fail();
    nfb = IsamOpenFileBlock(p.data, false, false, false, false, false);
    if (!nfb) return fail();
    if (!IsamFileOpen(old, sav, false, true, false)) return fail();
    {
        RecWriter wr(nfb);
        RecReader rd(old, oldLen);
        const std::size_t bufLen =
            std::size_t(std::max<Integer>({newLen, oldLen, varRec ? (extraLen < 0 ? -extraLen : oldLen + extraLen) : 0}));
        std::vector<Byte> oldRec(varRec ? 65536 : std::size_t(oldLen)), newRec(std::max<std::size_t>(bufLen, 65536));
        std::vector<Byte> sec(static_cast<std::size_t>(newLen));
        Integer readCount = 0, written = 0;
        Integer cur = 1;
        for (;;) {
            Word len = static_cast<Word>(oldLen);
            if (varRec) {
                std::vector<Byte> logical;
                Integer first = 0;
                if (!ReadVarRecord(rd, oldLen, cur, logical, len, first)) {
                    if (!IsamSuccess) return fail();
                    break;
                }
                std::memcpy(oldRec.data(), logical.data(), logical.size());
            } else {
                if (!rd.Read(cur, oldRec.data())) {
                    if (!IsamSuccess) return fail();
                    break;
                }
                ++cur;
            }
            ++readCount;
            std::fill(newRec.begin(), newRec.end(), Byte{0});
            bool keep = conv(convCtx, oldRec.data(), newRec.data(), len);
            if (!IsamSuccess) {
                ForceError(10475);
                return fail();
            }
            if (keep) {
                if (!varRec) {
                    if (!wr.Add(newRec.data())) return fail();
                } else {
                    // Sections laid out one after the other.
                    const Integer P1 = newLen - 6, P2 = newLen - 7;
                    Integer off = 0;
                    bool firstSec = true;
                    do {
                        std::fill(sec.begin(), sec.end(), Byte{0});
                        Integer n;
                        if (firstSec) {
                            n = std::min<Integer>(len, P1);
                            std::memcpy(sec.data(), newRec.data(), std::size_t(n));
                        } else {
                            n = std::min<Integer>(len - off, P2);
                            sec[0] = 1;
                            std::memcpy(sec.data() + 1, newRec.data() + off, std::size_t(n));
                        }
                        off += n;
                        PutU16(sec.data() + newLen - 6, static_cast<Word>(n));
                        PutI32(sec.data() + newLen - 4, off < len ? wr.NextNr() + 1 : 0);
                        if (!wr.Add(sec.data())) return fail();
                        firstSec = false;
                    } while (off < len);
                }
                ++written;
            }
            if (!CallProgress(0, readCount, written, newRec.data(), len)) return fail();
        }
        if (!wr.Flush()) return fail();
    }
    IsamCloseFileBlock(nfb);
    if (!IsamSuccess) return fail();
    IsamFileClose(old);
    IsamFileDelete(sav);
}

void IsamReIndexFileBlock(const std::string& name, int nrOfKeys, const std::vector<IsamKeyDef>& keys, bool varRec,
                          IsamBuildKeyFunc build, void* buildCtx, bool deleteDupRecs, bool& reportUsed) {
    reportUsed = false;
    if (!IsamEnter(IsamNoFileBlock, 0)) return;
    if (!build && nrOfKeys > 0) {
        SetError(10470);
        return;
    }
    const Parts p = SplitName(name);
    const std::string dat = IsamForceExtension(p.data, IsamDatExtension);
    // 1. the data file must be consistent
    Integer recLen = 0;
    {
        IsamFile f;
        if (!IsamFileOpen(f, dat, false, false, false)) return;
        Byte h[21];
        if (!IsamFileRead(f, 0, sizeof h, h)) {
            IsamFileClose(f);
            ForceError(10215);
            return;
        }
        recLen = GetI32(h + 12);
        const Integer freeHead = GetI32(h), high = GetI32(h + 8);
        const Int64 size = IsamFileSize(f);
        bool ok = recLen >= 21 && size % recLen == 0 && size / recLen == Int64(high) + 1;
        if (ok && freeHead != -1) {
            Byte st[4];
            ok = freeHead >= 1 && freeHead <= high && IsamFileRead(f, Int64(freeHead) * recLen, 4, st) && GetI32(st) != 0;
        }
        IsamFileClose(f);
        if (!ok) {
            ForceError(10215);
            return;
        }
        if (recLen > (varRec ? 65520 : 65535)) {
            SetError(10412);
            return;
        }
        if (varRec && static_cast<Integer>(VRecBuffer().size()) < recLen) {
            SetError(10411);
            return;
        }
    }
    // 2. a fresh index file (the data extension is swapped so that only a scratch file is made)
    {
        const std::string keep = IsamDatExtension;
        IsamDatExtension = IsamMsgExtension;
        IsamMakeFileBlock(p.data + ";" + p.index, recLen, nrOfKeys, keys);
        IsamDatExtension = keep;
        if (!IsamSuccess) return;
        DeleteQuiet(IsamForceExtension(p.data, IsamMsgExtension));
    }
    // 3. keys and mark in the data header
    {
        IsamFile f;
        if (!IsamFileOpen(f, dat, false, false, false)) return;
        Byte b[5];
        PutI32(b, nrOfKeys);
        b[4] = 0;
        bool ok = IsamFileWrite(f, 16, 5, b);
        IsamFileClose(f);
        if (!ok) return;
    }
    // 4./5.
    IsamFileBlock* fb = IsamOpenFileBlock(p.data + ";" + p.index, false, false, false, false, false);
    if (!fb) return;
    IsamFile report;
    auto writeReport = [&](const void* data, std::size_t n) {
        if (!report.IsOpen()) {
            if (!IsamFileCreate(report, IsamForceExtension(p.data, IsamMsgExtension), false)) {
                ForceError(9500 + IsamOsError);
                return false;
            }
            reportUsed = true;
        }
        if (!IsamFileWrite(report, IsamFileSize(report), n, data)) {
            ForceError(9500 + IsamOsError);
            return false;
        }
        return true;
    };
    const Integer S = recLen;
    RecReader rd(fb->DatF, S);
    std::vector<Byte> rec(varRec ? 65536 : std::size_t(S));
    bool ok = true;
    for (int k = 1; k <= nrOfKeys && ok; ++k) {
        rd.Reset();
        Integer cur = 1, readCount = 0, added = 0;
        for (;;) {
            Integer nr = cur;
            Word len = static_cast<Word>(S);
            if (varRec) {
                std::vector<Byte> logical;
                if (!ReadVarRecord(rd, S, cur, logical, len, nr)) {
                    ok = IsamSuccess;
                    break;
                }
                std::memcpy(rec.data(), logical.data(), logical.size());
            } else {
                if (!rd.Read(cur, rec.data())) {
                    ok = IsamSuccess;
                    break;
                }
                ++cur;
                if (GetI32(rec.data()) != 0 || rec[0] == 1) continue;
            }
            ++readCount;
            IFDKeyStr key = build(buildCtx, rec.data(), k);
            if (!IsamSuccess) {
                ForceError(10470);
                ok = false;
                break;
            }
            if (key.size() > IsamMaxKeyLen) key.resize(IsamMaxKeyLen);
            IsamAddKey(fb, k, nr, key);
            if (IsamSuccess) {
                ++added;
            } else if (IsamErrorCode == 10230) {
                IsamClearStatus();
                std::string line = "Key:<" + key + "> KeyNr: " + std::to_string(k) + " Ref: " + std::to_string(nr) +
                                   " not added\r\n";
                if (!writeReport(line.data(), line.size())) {
                    ok = false;
                    break;
                }
                if (deleteDupRecs) {
                    std::string head = "Data record deleted - Dump follows";
                    std::vector<Byte> dump(rec.begin(), rec.begin() + S);
                    if (!writeReport(head.data(), head.size()) || !writeReport(dump.data(), dump.size()) ||
                        !writeReport("\r\n\r\n", 4)) {
                        ok = false;
                        break;
                    }
                    for (int j = 1; j < k && IsamSuccess; ++j) {
                        IFDKeyStr kj = build(buildCtx, rec.data(), j);
                        if (kj.size() > IsamMaxKeyLen) kj.resize(IsamMaxKeyLen);
                        IsamDeleteKey(fb, j, nr, kj);
                    }
                    if (IsamSuccess) {
                        if (varRec) IsamDeleteVRec(fb, nr);
                        else IsamDeleteRec(fb, nr);
                    }
                    if (!IsamSuccess) {
                        ok = false;
                        break;
                    }
                    rd.MarkDeleted(nr);
                }
            } else {
                ok = false;
                break;
            }
            if (!CallProgress(k, readCount, added, rec.data(), len)) {
                ok = false;
                break;
            }
        }
    }
    auto st = IsamSaveStatus();
    if (report.IsOpen()) IsamFileClose(report);
    IsamClearStatus();
    IsamCloseFileBlock(fb);
    if (!st.Success) IsamRestoreStatus(st);
}

void IsamReorgFileBlock(const std::string& name, Integer recLen, int nrOfKeys, const std::vector<IsamKeyDef>& keys,
                        IsamBuildKeyFunc build, void* buildCtx) {
    IsamRestructFileBlock(name, recLen, recLen, false, 0, IsamStandardConvert, nullptr);
    if (IsamSuccess && nrOfKeys > 0) {
        bool used = false;
        IsamReIndexFileBlock(name, nrOfKeys, keys, false, build, buildCtx, true, used);
    }
}

void IsamReorgVFileBlock(const std::string& name, Integer recLen, int nrOfKeys, const std::vector<IsamKeyDef>& keys,
                         IsamBuildKeyFunc build, void* buildCtx) {
    IsamRestructFileBlock(name, recLen, recLen, true, 0, IsamStandardConvert, nullptr);
    if (IsamSuccess && nrOfKeys > 0) {
        bool used = false;
        IsamReIndexFileBlock(name, nrOfKeys, keys, true, build, buildCtx, true, used);
    }
}
