// The name rule on every component of a path, answered from the listings of
// the pass (see dos_resolve.h).
#include "dos/dos_resolve.h"

#include <cstdint>
#include <cstring>
#include <map>
#include <new>
#include <vector>

#include "dos/dos.h"
#include "dos/dos_pattern.h"

namespace dos {
namespace {

struct DirResolution {
  bool found = false;
  std::string dir;  ///< the resolved key, when found
};

// The state of the pass: where its directories resolved to (by the key they
// were asked by) and their listings (by the resolved key). Outside a pass
// both stay empty.
bool passOpen = false;
std::map<std::string, DirResolution> resolutions;
std::map<std::string, std::shared_ptr<Listing>> listings;

// The directories of the latest files looked up in the pass, as spelt, with
// their listings (null when the directory is not there): the files of a pair
// lie in two directories, asked for again and again.
struct RecentDir {
  std::string spelt;
  bool known = false;
  std::shared_ptr<Listing> listing;
};
RecentDir recentDirs[2];
int recentNext = 0;

void forgetRecent() {
  for (RecentDir& r : recentDirs) {
    r.known = false;
    r.listing.reset();
  }
}

// The listing of the directory `spelt` of a file (null when the directory is
// not there), from the recent directories of the pass or
// resolved afresh.
std::shared_ptr<Listing> fileDirListing(std::string_view spelt) {
  if (passOpen)
    for (const RecentDir& r : recentDirs)
      if (r.known && r.spelt == spelt) return r.listing;
  // Static: the strings keep their room, so that finding the directory of a
  // file of a pair costs no allocation.
  static std::string key, dir;
  dirkey(spelt, key);
  std::shared_ptr<Listing> listing;
  if (resolvedir(key, dir)) listing = listingof(dir);
  if (passOpen) {
    RecentDir& r = recentDirs[recentNext];
    recentNext = 1 - recentNext;
    r.spelt.assign(spelt.data(), spelt.size());
    r.known = true;
    r.listing = listing;
  }
  return listing;
}

// True when one of the eight bytes at `at` is a separator, "\\" or "/": a
// byte equal to one of them leaves a zero byte in the word that it is
// compared with, which the classic test of a word for a zero byte finds.
bool holdsSeparator(const char* at) {
  constexpr std::uint64_t kOnes = 0x0101010101010101ULL, kHigh = 0x8080808080808080ULL;
  std::uint64_t word;
  std::memcpy(&word, at, sizeof word);
  const std::uint64_t back = word ^ (kOnes * '\\'), slash = word ^ (kOnes * '/');
  return (((back - kOnes) & ~back) | ((slash - kOnes) & ~slash)) & kHigh;
}

// The files of the pairs that the pass announced and has not compared yet,
// with what they resolved to: the comparison of a pair looks each of them up
// again, to see that it is listed and to open it. Two places a pair, in the
// order announced; the pass compares them in that order, so a lookup looks at
// the oldest pair and the one after it, and reaching the one after lets go
// of the oldest. Full, it takes no more pairs; whatever it cannot answer is
// resolved afresh, to the same entry, as the listings of a pass do not
// change. Only entries of listings that were read are kept: a directory that
// could not be listed gains entries as they are asked for, which moves them.
class AnnouncedPairs {
 public:
  void add(std::string_view file1, const Resolved& r1, std::string_view file2, const Resolved& r2) {
    if (count_ == kPairs) return;
    if (places_.empty()) places_.resize(2 * kPairs);
    const std::size_t at = 2 * ((head_ + count_) % kPairs);
    keep(places_[at], file1, r1);
    keep(places_[at + 1], file2, r2);
    ++count_;
  }

  bool find(std::string_view path, Resolved& out) {
    for (std::size_t pair = 0; pair < 2 && pair < count_; ++pair) {
      const std::size_t at = 2 * ((head_ + pair) % kPairs);
      for (std::size_t k = at; k < at + 2; ++k) {
        const Place& p = places_[k];
        if (!p.kept || p.path.size() != path.size() || p.path.compare(path) != 0) continue;
        out = p.resolved;
        if (pair == 1) dropOldest();
        return true;
      }
    }
    return false;
  }

  void clear() {
    while (count_ > 0) dropOldest();
    head_ = 0;
  }

 private:
  static constexpr std::size_t kPairs = 1024;
  struct Place {
    std::string path;
    Resolved resolved;
    bool kept = false;
  };

  static void keep(Place& p, std::string_view path, const Resolved& r) {
    p.kept = !r.listing || r.listing->outcome() == Outcome::ok;
    if (!p.kept) return;
    p.path.assign(path.data(), path.size());
    p.resolved = r;
  }

  void dropOldest() {
    const std::size_t at = 2 * head_;
    for (std::size_t k = at; k < at + 2; ++k) {
      places_[k].kept = false;
      places_[k].resolved.listing.reset();
    }
    head_ = (head_ + 1) % kPairs;
    --count_;
  }

  std::vector<Place> places_;
  std::size_t head_ = 0, count_ = 0;
};
AnnouncedPairs announced;

// The length of the part of `key` that is no component: a drive, the root
// after it, or the "\\server\share\" of a network path.
std::size_t baseLength(std::string_view key) {
  const std::size_t drive = dos_drivelen(key);
  if (key.size() <= drive || !dos_issep(key[drive])) return drive;
  if (drive == 0 && key.size() > 2 && dos_issep(key[1]) && !dos_issep(key[2])) {
    std::size_t seps = 0;
    for (std::size_t at = 2; at < key.size(); ++at)
      if (dos_issep(key[at]) && ++seps == 2) return at + 1;
    return key.size();
  }
  return drive + 1;
}

bool isBase(const std::string& key) { return key.size() == baseLength(key); }

// The resolved key of `parent` when the pass has it listed already.
bool listedInPass(const std::string& parent, std::string& resolved) {
  if (!passOpen) return false;
  if (isBase(parent)) {
    resolved = parent;
  } else {
    const auto it = resolutions.find(parent);
    if (it == resolutions.end() || !it->second.found) return false;
    resolved = it->second.dir;
  }
  return listings.count(resolved) != 0;
}

// `key` is no base and ends in "\": its last component is looked up in the
// listing of its parent. When the pass has not listed the parent, the path as
// it is spelt is asked first, as a directory whose every component exists as
// spelt needs no listing.
bool resolveLast(const std::string& key, std::string& resolved) {
  const std::size_t base = baseLength(key);
  const std::size_t end = key.size() - 1;
  std::size_t start = end;
  while (start > base && !dos_issep(key[start - 1])) --start;
  const std::string parent = key.substr(0, start);
  const std::string_view last = std::string_view(key).substr(start, end - start);
  std::string parentDir;
  if (last.empty()) return resolvedir(parent, resolved);  // a doubled separator
  if (dos_isdotentry(last)) {
    if (!resolvedir(parent, parentDir)) return false;
    resolved.assign(parentDir).append(last.data(), last.size()).push_back('\\');
    return true;
  }
  if (!listedInPass(parent, parentDir)) {
    std::string buffer;
    if (host().status(hostdir(key, buffer)).kind == Kind::directory) {
      resolved = key;
      return true;
    }
    if (!resolvedir(parent, parentDir)) return false;
  }
  // Only a directory can stand on the way: a file of the name in another
  // case hides no directory after it.
  const std::shared_ptr<Listing> listing = listingof(parentDir);
  const std::size_t k = listing->find(last, kDirectories);
  if (k == Listing::npos) return false;
  resolved.assign(parentDir).append(listing->entry(k).name).push_back('\\');
  return true;
}

// True when `key` lies on the way to `dir` (a key), `dir` itself excluded.
bool onTheWay(const std::string& key, const std::string& dir) {
  return dir.size() > key.size() && dir.compare(0, key.size(), key) == 0;
}

}  // namespace

void Resolved::pathOf(std::string& path) const {
  path.assign(listing->dir()).append(listing->entry(index).name);
}

std::string_view lastname(std::string_view path) {
  const std::size_t drive = dos_drivelen(path);
  std::size_t cut = path.size();
  // Eight bytes at a time back to the word that holds the last separator:
  // the names of a pass are long, and every lookup of one begins here.
  while (cut - drive >= 8 && !holdsSeparator(path.data() + cut - 8)) cut -= 8;
  while (cut > drive && !dos_issep(path[cut - 1])) --cut;
  return path.substr(cut);
}

void dirkey(std::string_view dir, std::string& key) {
  key.assign(dir.data(), dir.size());
  for (char& c : key)
    if (c == '/') c = '\\';
  if (!key.empty() && !dos_issep(key.back()) && !dos_isbaredrive(key)) key += '\\';
}

bool resolvedir(const std::string& key, std::string& resolved) {
  if (isBase(key)) {
    resolved = key;
    return true;
  }
  if (passOpen) {
    const auto it = resolutions.find(key);
    if (it != resolutions.end()) {
      resolved = it->second.dir;
      return it->second.found;
    }
  }
  std::string dir;
  const bool found = resolveLast(key, dir);
  if (passOpen) resolutions[key] = DirResolution{found, dir};
  resolved = dir;
  return found;
}

const std::string& hostdir(const std::string& key, std::string& buffer) {
  if (isBase(key)) return key;
  buffer.assign(key, 0, key.size() - 1);
  return buffer;
}

std::shared_ptr<Listing> listingof(const std::string& dir) {
  if (passOpen) {
    const auto it = listings.find(dir);
    if (it != listings.end()) return it->second;
  }
  auto listing = std::make_shared<Listing>(dir);
  // A directory that cannot be listed for lack of memory is no empty one.
  if (listing->outcome() == Outcome::noMemory) throw std::bad_alloc();
  if (passOpen) listings[dir] = listing;
  return listing;
}

namespace {

// resolvefile, without the pairs announced.
bool resolveAfresh(std::string_view path, Resolved& out, Candidates wanted) {
  out.index = Listing::npos;
  const std::string_view name = lastname(path);
  if (name.empty() || dos_isdotentry(name)) {
    out.listing.reset();
    return false;
  }
  out.listing = fileDirListing(path.substr(0, path.size() - name.size()));
  if (!out.listing) return false;
  out.index = out.listing->find(name, wanted);
  return out.index != Listing::npos;
}

bool sameCandidates(Candidates a, Candidates b) {
  return a.files == b.files && a.directories == b.directories && a.hidden == b.hidden;
}

}  // namespace

bool resolvefile(std::string_view path, Resolved& out, Candidates wanted) {
  // Looking up the files of a pair takes no memory once the pass has listed
  // their directories.
  if (passOpen && sameCandidates(wanted, kFiles) && announced.find(path, out))
    return out.index != Listing::npos;
  return resolveAfresh(path, out, wanted);
}

void announcepair(std::string_view file1, std::string_view file2, Resolved found[2]) {
  found[1] = Resolved();
  if (!resolveAfresh(file1, found[0], kFiles)) return;
  resolveAfresh(file2, found[1], kFiles);
  if (passOpen) announced.add(file1, found[0], file2, found[1]);
}

void beginpass(const char* dir1, const char* dir2) {
  if (!passOpen) endpass();
  forgetRecent();
  announced.clear();
  passOpen = true;
  // Static: the pass begins for each directory of a walk, and its strings
  // keep their room from one to the next.
  static std::string ways[2];
  static std::vector<const std::string*> kept;
  const char* dirs[2] = {dir1, dir2};
  for (int k = 0; k < 2; ++k) {
    ways[k].clear();
    if (dirs[k] != nullptr) dirkey(dirs[k], ways[k]);
  }
  // What the last pass resolved and listed on the way to this one's
  // directories, and of those directories themselves (the last pass may have
  // looked into them ahead), stays: it is the same snapshot.
  const auto keep = [](const std::string& key) {
    return onTheWay(key, ways[0]) || onTheWay(key, ways[1]) || key == ways[0] || key == ways[1];
  };
  kept.clear();
  for (auto it = resolutions.begin(); it != resolutions.end();) {
    if (!keep(it->first)) {
      it = resolutions.erase(it);
      continue;
    }
    if (it->second.found) kept.push_back(&it->second.dir);
    ++it;
  }
  for (auto it = listings.begin(); it != listings.end();) {
    bool wanted = isBase(it->first) && keep(it->first);
    for (const std::string* dir : kept) wanted = wanted || *dir == it->first;
    it = wanted ? std::next(it) : listings.erase(it);
  }
}

void endpass() {
  passOpen = false;
  forgetRecent();
  announced.clear();
  resolutions.clear();
  listings.clear();
}

}  // namespace dos
