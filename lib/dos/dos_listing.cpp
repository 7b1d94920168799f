// The listing of one directory and the name rule over it (see dos_listing.h).
#include "dos/dos_listing.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <new>

#include "dos/dos_pattern.h"

namespace dos {

namespace {

// The entries as the host lists them and the order found for them: kept from
// listing to listing, so that a listing takes memory only for what it keeps.
// Only the comparing thread lists.
std::vector<HostEntry> listed;
struct Place {
  std::uint64_t prefix;  ///< the first eight bytes of the name, as a number
  std::uint32_t entry;
};
std::vector<Place> places;

// The first eight bytes of `name` (zeros after its end) as a number that
// orders as the bytes do: most pairs of names differ there, and a comparison
// of two numbers costs far less than one of two strings.
std::uint64_t prefixOf(const std::string& name) {
  std::uint64_t prefix = 0;
  const std::size_t n = name.size() < 8 ? name.size() : 8;
  for (std::size_t k = 0; k < 8; ++k)
    prefix = prefix << 8 | (k < n ? static_cast<unsigned char>(name[k]) : 0u);
  return prefix;
}

}  // namespace

Listing::Listing(std::string dir) : dir_(std::move(dir)) {
  listed.clear();
  outcome_ = host().list(dir_, listed, isRoot_);
  if (outcome_ == Outcome::ok) sortEntries();
  listed.clear();
}

void Listing::sortEntries() {
  // The order is found on places and each entry then moved once, as moving
  // an entry (two strings) costs far more than moving its place. No name
  // holds a zero byte, so names that share their first eight bytes are the
  // only ones to compare in full.
  if (listed.size() >= std::numeric_limits<std::uint32_t>::max()) throw std::bad_alloc();
  places.clear();
  places.reserve(listed.size());
  for (std::size_t k = 0; k < listed.size(); ++k)
    places.push_back(Place{prefixOf(listed[k].name), static_cast<std::uint32_t>(k)});
  std::sort(places.begin(), places.end(), [](const Place& a, const Place& b) {
    if (a.prefix != b.prefix) return a.prefix < b.prefix;
    return listed[a.entry].name < listed[b.entry].name;
  });
  entries_.reserve(listed.size());
  for (const Place& p : places) entries_.push_back(std::move(listed[p.entry]));
}

Kind Listing::kind(std::size_t k) {
  HostEntry& e = entries_[k];
  if (e.kind != Kind::unknown) return e.kind;
  // Asked by its name in the directory, not by a path: a name may hold a
  // backslash (a link named l\d), which a path would read as a separator.
  const HostStatus st = host().statusIn(dir_, e.name);
  e.kind = st.kind;
  e.readOnly = st.readOnly;
  return e.kind;
}

bool Listing::deliverable(std::size_t k) {
  const Kind t = kind(k);
  return t == Kind::regular || t == Kind::directory;
}

bool Listing::admits(std::size_t k, Candidates wanted) {
  const Kind t = kind(k);
  const bool ofKind =
      t == Kind::regular ? wanted.files : t == Kind::directory && wanted.directories;
  return ofKind && (wanted.hidden || !entries_[k].hidden);
}

std::size_t Listing::sortedExact(std::string_view name) const {
  const auto at =
      std::lower_bound(entries_.begin(), entries_.end(), name,
                       [](const HostEntry& e, std::string_view n) { return e.name < n; });
  if (at == entries_.end() || at->name != name) return npos;
  return static_cast<std::size_t>(at - entries_.begin());
}

std::size_t Listing::exact(std::string_view name) {
  // A directory that could not be listed grows by the names its status
  // finds, so its entries are searched in their order instead.
  if (outcome_ != Outcome::ok) return sortedExact(name);
  const auto nameOf = [this](std::size_t k) -> std::string_view { return entries_[k].name; };
  if (!named_) {
    byName_.reset(entries_.size());
    for (std::size_t k = 0; k < entries_.size(); ++k) byName_.add(entries_[k].name, k, nameOf);
    named_ = true;
  }
  const std::size_t k = byName_.first(name, nameOf);
  return k == NameTable::npos ? npos : k;
}

bool Listing::has(std::string_view name) {
  const std::size_t k = exact(name);
  return k != npos && kind(k) != Kind::absent;
}

std::size_t Listing::find(std::string_view name, Candidates wanted) {
  if (outcome_ != Outcome::ok) return byStatus(name, wanted);
  const std::size_t k = exact(name);
  if (k != npos && admits(k, wanted)) return k;
  if (name.empty()) return npos;
  buildIndexes();
  query_.clear();
  dos_foldappend(name, query_);
  const std::size_t byName = firstAdmitted(byFolded_, foldOf_, query_, wanted);
  return byName != npos ? byName : firstAdmitted(byShort_, shortFoldOf_, query_, wanted);
}

std::size_t Listing::byStatus(std::string_view name, Candidates wanted) {
  std::size_t k = sortedExact(name);
  if (k == npos) {
    path_.assign(dir_).append(name.data(), name.size());
    const HostStatus st = host().status(path_);
    if (st.kind == Kind::absent) return npos;
    HostEntry e;
    e.name.assign(name.data(), name.size());
    e.kind = st.kind;
    e.hidden = st.hidden;
    e.readOnly = st.readOnly;
    const auto at =
        std::lower_bound(entries_.begin(), entries_.end(), name,
                         [](const HostEntry& x, std::string_view n) { return x.name < n; });
    k = static_cast<std::size_t>(at - entries_.begin());
    entries_.insert(at, std::move(e));
  }
  return admits(k, wanted) ? k : npos;
}

std::size_t Listing::firstAdmitted(const NameTable& table, const std::vector<Fold>& folds,
                                   std::string_view folded, Candidates wanted) {
  const auto keyOf = [this, &folds](std::size_t k) { return this->folded(folds[k]); };
  for (std::size_t k = table.first(folded, keyOf); k != NameTable::npos; k = table.next(k))
    if (admits(k, wanted)) return k;
  return npos;
}

void Listing::buildIndexes() {
  if (indexed_) return;
  const std::size_t n = entries_.size();
  std::size_t bytes = 0;
  bool shortNames = false;
  for (const HostEntry& e : entries_) {
    bytes += e.name.size() + e.shortName.size();
    shortNames = shortNames || !e.shortName.empty();
  }
  folds_.clear();
  folds_.reserve(bytes);
  foldOf_.assign(n, Fold{});
  shortFoldOf_.assign(shortNames ? n : 0, Fold{});
  byFolded_.reset(n);
  byShort_.reset(shortNames ? n : 0);
  const auto fold = [this](const std::string& name, Fold& f) {
    f.at = folds_.size();
    dos_foldappend(name, folds_);
    f.length = folds_.size() - f.at;
  };
  const auto byName = [this](std::size_t k) { return folded(foldOf_[k]); };
  const auto byShort = [this](std::size_t k) { return folded(shortFoldOf_[k]); };
  for (std::size_t k = 0; k < n; ++k) {
    fold(entries_[k].name, foldOf_[k]);
    byFolded_.add(folded(foldOf_[k]), k, byName);
    if (entries_[k].shortName.empty()) continue;
    fold(entries_[k].shortName, shortFoldOf_[k]);
    byShort_.add(folded(shortFoldOf_[k]), k, byShort);
  }
  indexed_ = true;
}

}  // namespace dos
