// The listing of one directory and the name rule over it (see dos_listing.h).
#include "dos/dos_listing.h"

#include <algorithm>

#include "dos/dos_pattern.h"

namespace dos {

Listing::Listing(std::string dir) : dir_(std::move(dir)) {
  outcome_ = host().list(dir_, entries_, isRoot_);
  if (outcome_ != Outcome::ok) {
    entries_.clear();
    return;
  }
  std::sort(entries_.begin(), entries_.end(),
            [](const HostEntry& a, const HostEntry& b) { return a.name < b.name; });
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
  const auto at = std::lower_bound(entries_.begin(), entries_.end(), name,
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
  const std::string folded = dos_foldname(name);
  const std::size_t byName = firstDeliverable(byFolded_, folded);
  return byName != npos ? byName : firstDeliverable(byShort_, folded);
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
    const auto at = std::lower_bound(entries_.begin(), entries_.end(), name,
                                     [](const HostEntry& x, std::string_view n) { return x.name < n; });
    k = static_cast<std::size_t>(at - entries_.begin());
    entries_.insert(at, std::move(e));
  }
  return deliverable(k) ? k : npos;
}

std::size_t Listing::firstDeliverable(const Index& index, const std::string& folded) {
  auto it = std::lower_bound(index.begin(), index.end(), folded,
                             [](const Index::value_type& e, const std::string& f) { return e.first < f; });
  for (; it != index.end() && it->first == folded; ++it)
    if (deliverable(it->second)) return it->second;
  return npos;
}

void Listing::buildIndexes() {
  if (indexed_) return;
  byFolded_.clear();
  byShort_.clear();
  byFolded_.reserve(entries_.size());
  for (std::size_t k = 0; k < entries_.size(); ++k) {
    byFolded_.emplace_back(dos_foldname(entries_[k].name), k);
    if (!entries_[k].shortName.empty()) byShort_.emplace_back(dos_foldname(entries_[k].shortName), k);
  }
  std::sort(byFolded_.begin(), byFolded_.end());
  std::sort(byShort_.begin(), byShort_.end());
  indexed_ = true;
}

}  // namespace dos
