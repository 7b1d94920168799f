// The listing of one directory and the name rule over it (see dos_listing.h).
#include "dos/dos_listing.h"

#include <algorithm>

#include "dos/dos_pattern.h"

namespace dos {

Listing::Listing(std::string dir) : dir_(std::move(dir)) {
  // Room for the entries of most folders, so that the listing rarely moves
  // the entries it has to make room for more.
  entries_.reserve(64);
  outcome_ = host().list(dir_, entries_, isRoot_);
  if (outcome_ != Outcome::ok) {
    entries_.clear();
    return;
  }
  sortEntries();
}

void Listing::sortEntries() {
  // The order is found on indexes and each entry then moved once, as moving
  // an entry (two strings) costs far more than moving its index.
  std::vector<std::size_t> order(entries_.size());
  for (std::size_t k = 0; k < order.size(); ++k) order[k] = k;
  std::sort(order.begin(), order.end(),
            [this](std::size_t a, std::size_t b) { return entries_[a].name < entries_[b].name; });
  std::vector<HostEntry> sorted;
  sorted.reserve(entries_.size());
  for (const std::size_t k : order) sorted.push_back(std::move(entries_[k]));
  entries_.swap(sorted);
}

Kind Listing::kind(std::size_t k) {
  HostEntry& e = entries_[k];
  if (e.kind != Kind::unknown) return e.kind;
  // A name that holds a backslash cannot be spelt in a path to ask about it;
  // it stays a file, which the pass reports as missing rather than lose.
  if (!dos_spellable(e.name)) return e.kind = Kind::regular;
  path_.assign(dir_).append(e.name);
  const HostStatus st = host().status(path_);
  e.kind = st.kind;
  e.readOnly = st.readOnly;
  return e.kind;
}

bool Listing::deliverable(std::size_t k) {
  const Kind t = kind(k);
  return t == Kind::regular || t == Kind::directory;
}

std::size_t Listing::exact(std::string_view name) const {
  const auto at =
      std::lower_bound(entries_.begin(), entries_.end(), name,
                       [](const HostEntry& e, std::string_view n) { return e.name < n; });
  if (at == entries_.end() || at->name != name) return npos;
  return static_cast<std::size_t>(at - entries_.begin());
}

bool Listing::has(std::string_view name) {
  const std::size_t k = exact(name);
  return k != npos && kind(k) != Kind::absent;
}

std::size_t Listing::find(std::string_view name) {
  if (outcome_ != Outcome::ok) return byStatus(name);
  const std::size_t k = exact(name);
  if (k != npos && deliverable(k)) return k;
  if (name.empty()) return npos;
  buildIndexes();
  query_.clear();
  dos_foldappend(name, query_);
  const std::size_t byName = firstDeliverable(byFolded_, query_);
  return byName != npos ? byName : firstDeliverable(byShort_, query_);
}

std::size_t Listing::byStatus(std::string_view name) {
  std::size_t k = exact(name);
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
  return deliverable(k) ? k : npos;
}

std::size_t Listing::firstDeliverable(const Index& index, std::string_view folded) {
  auto it =
      std::lower_bound(index.begin(), index.end(), folded,
                       [this](const Fold& f, std::string_view q) { return this->folded(f) < q; });
  for (; it != index.end() && this->folded(*it) == folded; ++it)
    if (deliverable(it->entry)) return it->entry;
  return npos;
}

void Listing::addFold(Index& index, const std::string& name, std::size_t entry) {
  const std::size_t at = folds_.size();
  dos_foldappend(name, folds_);
  index.push_back(Fold{at, folds_.size() - at, entry});
}

void Listing::sortIndex(Index& index) {
  std::sort(index.begin(), index.end(), [this](const Fold& a, const Fold& b) {
    const int order = folded(a).compare(folded(b));
    return order != 0 ? order < 0 : a.entry < b.entry;
  });
}

void Listing::buildIndexes() {
  if (indexed_) return;
  byFolded_.clear();
  byShort_.clear();
  folds_.clear();
  std::size_t bytes = 0;
  for (const HostEntry& e : entries_) bytes += e.name.size() + e.shortName.size();
  folds_.reserve(bytes);
  byFolded_.reserve(entries_.size());
  for (std::size_t k = 0; k < entries_.size(); ++k) {
    addFold(byFolded_, entries_[k].name, k);
    if (!entries_[k].shortName.empty()) addFold(byShort_, entries_[k].shortName, k);
  }
  sortIndex(byFolded_);
  sortIndex(byShort_);
  indexed_ = true;
}

}  // namespace dos
