// The in-memory host of the tests (see host_fake.h).
#include "dos/host_fake.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <stdexcept>
#include <thread>

#include "dos/dos_pattern.h"
#include "dos/dos_resolve.h"

namespace dos {
namespace {

// Empty parts are dropped, so "//a/b/" gives "a" and "b", and a doubled or trailing slash leaves
// no trace. "." and ".." stay in for resolveKey to work out.
std::vector<std::string> components(const std::string& path) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start <= path.size()) {
    const std::size_t slash = path.find('/', start);
    const std::size_t stop = slash == std::string::npos ? path.size() : slash;
    if (stop > start) parts.push_back(path.substr(start, stop - start));
    // After the last part this is one past the end of `path`, which ends the loop.
    start = stop + 1;
  }
  return parts;
}

// Builds the one spelling under which nodes_ holds an entry: absolute, no slash at the end, "/"
// alone for the root.
std::string join(const std::vector<std::string>& parts) {
  if (parts.empty()) return "/";
  std::string out;
  for (const std::string& p : parts) out.append("/").append(p);
  return out;
}

std::string parentOf(const std::string& key) {
  const std::size_t slash = key.rfind('/');
  return slash == 0 ? "/" : key.substr(0, slash);
}

// Without a slash, npos + 1 wraps to 0 and the whole string comes back; a path that ends in "/"
// gives an empty name.
std::string lastOf(const std::string& key) { return key.substr(key.rfind('/') + 1); }

}  // namespace

// The root has to be put in here: add() demands an existing parent, and the root has none but
// itself.
FakeHost::FakeHost() { nodes_["/"].id = nextId_++; }

FakeHost::~FakeHost() = default;

// With the root as cwd_ this gives "//x", which components() reads as "/x".
std::string FakeHost::absolute(const std::string& hostPath) const {
  return !hostPath.empty() && hostPath[0] == '/' ? hostPath : cwd_ + "/" + hostPath;
}

// Walks `abs` part by part, with `at` holding the real path so far, and calls itself for the
// target of each link on the way. True does not mean that the entry exists: a missing last part
// still yields its key, so callers look it up with node(). With `followLast` false a link at the
// end stands for itself, as add(), remove() and alias() need.
bool FakeHost::resolveKey(const std::string& abs, bool followLast, int depth,
                          std::string& key) const {
  if (depth > 40) return false;  // a loop of links
  const std::vector<std::string> parts = components(abs);
  std::vector<std::string> at;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const std::string& part = parts[i];
    if (part == ".") continue;
    if (part == "..") {
      // At the root ".." stays there. After a link it leaves the target's directory: with /l
      // leading to /a/b, "/l/.." is /a.
      if (!at.empty()) at.pop_back();
      continue;
    }
    at.push_back(part);
    const Node* n = node(join(at));
    const bool last = i + 1 == parts.size();
    if (n == nullptr) {
      if (!last) return false;
      continue;  // the key of what is not there, for a caller to test
    }
    if (n->type == Type::link && (!last || followLast)) {
      at.pop_back();
      // A relative target counts from the directory that holds the link, hence the pop before it:
      // /a/l with target "../b" becomes "/a/../b", that is /b.
      const std::string target = n->target[0] == '/' ? n->target : join(at) + "/" + n->target;
      std::string resolved;
      // A dangling link fails here, unlike a plain missing last part.
      if (!resolveKey(target, true, depth + 1, resolved) || node(resolved) == nullptr) return false;
      at = components(resolved);
      continue;
    }
    if (!last && n->type != Type::directory) return false;
  }
  key = join(at);
  return true;
}

// Resolves a path as the DOS layer spells it. The directory test reads the spelling because
// components() drops a trailing slash, and the key alone would let "file/" pass for the file.
bool FakeHost::resolve(const std::string& dosPath, bool followLast, std::string& key) const {
  std::string hostPath;
  dos_slashpath(dosPath, hostPath);
  // "x/" and "x/." name a directory only.
  const bool dirOnly =
      hostPath.back() == '/' || lastOf(hostPath) == "." || lastOf(hostPath) == "..";
  if (!resolveKey(absolute(hostPath), followLast, 0, key)) return false;
  const Node* n = node(key);
  return !dirOnly || (n != nullptr && n->type == Type::directory);
}

// Looks up with find, as nodes_[key] would create an entry that is not there. The methods that
// write through nodes_[key] check with this one first.
const FakeHost::Node* FakeHost::node(const std::string& key) const {
  const auto it = nodes_.find(key);
  return it == nodes_.end() ? nullptr : &it->second;
}

// An existing entry at `path` is reset in full and gets a new id, so dirId() tells the new
// directory from the old. A link there is replaced itself, not its target.
FakeHost::Node& FakeHost::add(const std::string& path, Type type) {
  std::string key;
  if (!resolveKey(absolute(path), false, 0, key)) throw std::logic_error("no parent for " + path);
  const Node* parent = node(parentOf(key));
  // resolveKey can return a key below a file: with /l leading to the file /f, "/l/x" gives "/f/x",
  // which is refused here.
  if (parent == nullptr || parent->type != Type::directory)
    throw std::logic_error("no parent directory for " + path);
  Node& n = nodes_[key];
  n = Node{};
  n.type = type;
  n.id = nextId_++;
  return n;
}



void FakeHost::dir(const std::string& path) {
  std::lock_guard<std::recursive_mutex> hold(lock_);
  add(path, Type::directory);
}

// The text gets a new string each time, so a handle opened before the file was replaced goes on
// reading the old text.
void FakeHost::file(const std::string& path, const std::string& text, std::time_t mtime) {
  std::lock_guard<std::recursive_mutex> hold(lock_);
  Node& n = add(path, Type::regular);
  n.text = std::make_shared<std::string>(text);
  n.mtime = mtime;
}

void FakeHost::special(const std::string& path) {
  std::lock_guard<std::recursive_mutex> hold(lock_);
  add(path, Type::special);
}

// The target is kept as given and not checked, so a test can make a dangling link or a loop.
void FakeHost::link(const std::string& target, const std::string& path) {
  std::lock_guard<std::recursive_mutex> hold(lock_);
  add(path, Type::link).target = target;
}

void FakeHost::remove(const std::string& path) {
  std::lock_guard<std::recursive_mutex> hold(lock_);
  std::string key;
  if (!resolveKey(absolute(path), false, 0, key)) return;
  // The slash keeps neighbours out: removing /a takes /a/b along but leaves /ab.
  const std::string below = key + "/";
  for (auto it = nodes_.begin(); it != nodes_.end();) {
    const bool inside = it->first == key || it->first.compare(0, below.size(), below) == 0;
    it = inside ? nodes_.erase(it) : std::next(it);
  }
}

void FakeHost::append(const std::string& path, const std::string& text) {
  std::lock_guard<std::recursive_mutex> hold(lock_);
  std::string key;
  if (!resolve(path, true, key) || node(key) == nullptr || !nodes_[key].text)
    throw std::logic_error("no file " + path);
  // Open handles share this string and can read the added bytes, while the size they were given at
  // the open stays as it was.
  nodes_[key].text->append(text);
}

// Only list() answers with `why`; status calls and opens below the directory still work.
void FakeHost::unlistable(const std::string& path, Outcome why) {
  std::lock_guard<std::recursive_mutex> hold(lock_);
  std::string key;
  if (!resolve(path, true, key) || node(key) == nullptr) throw std::logic_error("no " + path);
  nodes_[key].listing = why;
}

// Handles copy the limit at the open, so it holds for later opens only.
void FakeHost::readError(const std::string& path, std::uint64_t good) {
  std::lock_guard<std::recursive_mutex> hold(lock_);
  std::string key;
  if (!resolve(path, true, key) || node(key) == nullptr) throw std::logic_error("no " + path);
  nodes_[key].goodBytes = good;
}

void FakeHost::chdir(const std::string& path) {
  std::lock_guard<std::recursive_mutex> hold(lock_);
  std::string key;
  if (!resolve(path, true, key) || node(key) == nullptr) throw std::logic_error("no " + path);
  cwd_ = key;
}

// The short name only appears in listings; resolveKey does not find an entry by it.
void FakeHost::alias(const std::string& path, const std::string& shortName) {
  std::lock_guard<std::recursive_mutex> hold(lock_);
  std::string key;
  if (!resolveKey(absolute(path), false, 0, key) || node(key) == nullptr)
    throw std::logic_error("no " + path);
  nodes_[key].alias = shortName;
}

// Entries are added to `entries` without clearing it, and `isRoot` is set only once the directory
// is known to be listable. Failed calls count in calls.listings too.
Outcome FakeHost::list(const std::string& dirPath, std::vector<HostEntry>& entries, bool& isRoot) {
  std::lock_guard<std::recursive_mutex> hold(lock_);
  ++calls.listings;
  std::string key;
  if (!resolve(dirPath, true, key)) return Outcome::absent;
  const Node* d = node(key);
  if (d == nullptr) return Outcome::absent;
  if (d->type != Type::directory) return Outcome::wrongKind;
  if (d->listing != Outcome::ok) return d->listing;
  isRoot = key == "/";
  const std::string prefix = key == "/" ? "/" : key + "/";
  for (auto it = nodes_.lower_bound(prefix); it != nodes_.end(); ++it) {
    if (it->first.compare(0, prefix.size(), prefix) != 0) break;
    const std::string name = it->first.substr(prefix.size());
    // The scan covers the whole subtree. For /a it keeps /a/b and skips /a/b/c; the empty name is
    // the root meeting its own prefix.
    if (name.empty() || name.find('/') != std::string::npos) continue;
    HostEntry e;
    e.name = name;
    e.shortName = it->second.alias;
    switch (it->second.type) {
      case Type::directory: e.kind = Kind::directory; break;
      case Type::regular: e.kind = Kind::regular; break;
      case Type::special: e.kind = Kind::other; break;
      // Left untyped, so that the layer has to ask for the status of what the link leads to.
      case Type::link: e.kind = Kind::unknown; break;
    }
    e.hidden = name[0] == '.';
    entries.push_back(std::move(e));
    ++calls.listed;
  }
  return Outcome::ok;
}

// Leaves `hidden` to the callers, since it depends on the name used and not on the node. They
// follow links first, so no link arrives here to be called Kind::other.
HostStatus FakeHost::statusOf(const Node& n) {
  HostStatus st;
  st.kind = n.type == Type::directory ? Kind::directory
            : n.type == Type::regular ? Kind::regular
                                      : Kind::other;
  st.mtime = n.mtime;
  return st;
}

HostStatus FakeHost::status(const std::string& path) {
  std::lock_guard<std::recursive_mutex> hold(lock_);
  ++calls.statuses;
  HostStatus st;
  std::string key;
  if (!resolve(path, true, key)) return st;
  const Node* n = node(key);
  if (n == nullptr) return st;
  st = statusOf(*n);
  std::string hostPath;
  dos_slashpath(path, hostPath);
  const std::string name = lastOf(hostPath);
  // A link is hidden by its own name, not its target's. "." in the directory /.git has no name of
  // its own, so the key supplies ".git".
  st.hidden = (name.empty() || dos_isdotentry(name) ? lastOf(key) : name)[0] == '.';
  return st;
}

HostStatus FakeHost::statusIn(const std::string& dirPath, const std::string& name) {
  std::lock_guard<std::recursive_mutex> hold(lock_);
  ++calls.statuses;
  HostStatus st;
  std::string dirKey, key;
  if (!resolve(dirPath, true, dirKey)) return st;
  // The name joins the directory's key whole: a backslash in it is a byte
  // of the name, as on POSIX.
  const Node* n =
      resolveKey((dirKey == "/" ? "/" : dirKey + "/") + name, true, 0, key) ? node(key) : nullptr;
  if (n == nullptr) return st;
  st = statusOf(*n);
  st.hidden = name[0] == '.';
  return st;
}

// The name comes from the key, after links: for a link to /a/b it is "b". The root has no name and
// gives false.
bool FakeHost::ownName(const std::string& dirPath, std::string& name) {
  std::lock_guard<std::recursive_mutex> hold(lock_);
  ++calls.statuses;
  std::string key;
  if (!resolve(dirPath, true, key) || key == "/") return false;
  const Node* n = node(key);
  if (n == nullptr || n->type != Type::directory) return false;
  name = lastOf(key);
  return true;
}

// Every path to a directory, through links or not, gives the same id, which lets a walk notice
// that it has come back.
bool FakeHost::dirId(const std::string& dirPath, DirId& id) {
  std::lock_guard<std::recursive_mutex> hold(lock_);
  ++calls.statuses;
  std::string key;
  if (!resolve(dirPath, true, key)) return false;
  const Node* n = node(key);
  if (n == nullptr || n->type != Type::directory) return false;
  id.volume = 1;
  id.node = n->id;
  return true;
}

Outcome FakeHost::openFile(const std::string& path, OpenMode mode, OpenFile& file) {
  std::lock_guard<std::recursive_mutex> hold(lock_);
  ++calls.opens;
  // Runs before the path is resolved, so a test can change or remove the file between its listing
  // and its open. The lock is held, but it is recursive and the hook may call this host on the
  // same thread.
  if (beforeOpen) beforeOpen(path);
  opened.push_back(path);
  // Matched by the exact spelling passed in, not by key, so failOpens() must be given the path as
  // the layer will open it.
  const auto failing = failing_.find(path);
  if (failing != failing_.end() && failing->second > 0) {
    --failing->second;
    return failWith_;
  }
  std::string key;
  if (!resolve(path, true, key)) return Outcome::absent;
  const Node* n = node(key);
  if (n == nullptr) return Outcome::absent;
  Handle h;
  if (n->type == Type::regular) {
    h.text = n->text;
    h.goodBytes = n->goodBytes;
    file.sized = true;
    file.size = n->text->size();
  } else if (n->type == Type::special && mode == OpenMode::stream) {
    h.text = std::make_shared<std::string>();
    file.sized = false;
    file.size = 0;
  } else {
    return Outcome::wrongKind;
  }
  // Numbers are not used again, so a read from a closed handle fails instead of reaching another
  // file.
  file.handle = nextHandle_++;
  handles_[file.handle] = std::move(h);
  openedOk.push_back(path);
  return Outcome::ok;
}

namespace {

// Up to `size` bytes of `h` from `pos` on; -1 at its failing bytes.
template <class Handle>
std::int64_t copyOut(const Handle& h, void* buf, std::size_t size, std::uint64_t pos) {
  // With 10 bytes of text, 4 good ones and reads of 8, the first read gives 4 and the next -1. A
  // limit equal to the text's length turns the end of file into an error as well.
  if (pos >= h.goodBytes) return -1;
  // The file may have been truncated below `pos`; the test keeps the unsigned subtraction from
  // wrapping and gives 0, an end of file.
  const std::uint64_t left = h.text->size() > pos ? h.text->size() - pos : 0;
  std::uint64_t n = left < size ? left : size;
  if (h.goodBytes - pos < n) n = h.goodBytes - pos;
  std::memcpy(buf, h.text->data() + pos, static_cast<std::size_t>(n));
  return static_cast<std::int64_t>(n);
}

}  // namespace

std::int64_t FakeHost::readFile(int handle, void* buf, std::size_t size) {
  // Sleeps before taking the lock, so that other threads can use the host during a slow read.
  if (cold) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  std::lock_guard<std::recursive_mutex> hold(lock_);
  ++calls.reads;
  const auto it = handles_.find(handle);
  if (it == handles_.end()) return -1;
  const std::int64_t n = copyOut(it->second, buf, size, it->second.pos);
  if (n > 0) it->second.pos += static_cast<std::uint64_t>(n);
  return n;
}

void FakeHost::closeFile(int handle) {
  std::lock_guard<std::recursive_mutex> hold(lock_);
  handles_.erase(handle);
}

// Whatever the path, the stream is a temporary file that vanishes when closed; nothing written to
// it enters the tree.
std::FILE* FakeHost::openAppend(const std::string& /*path*/) { return std::tmpfile(); }

bool FakeHost::fullPath(const std::string& path, std::string& full) {
  std::lock_guard<std::recursive_mutex> hold(lock_);
  full = dos_absolutepath(path, cwd_);
  return true;
}

bool FakeHost::isTerminal(int /*fd*/) { return terminal; }

// Time stands still, so any duration measured with it is 0.
long FakeHost::clockMs() { return 0; }

unsigned FakeHost::cores() { return coreCount; }

// Counts successful opens only, under the exact spelling they were made with.
std::size_t FakeHost::timesOpened(const std::string& path) const {
  std::lock_guard<std::recursive_mutex> hold(lock_);
  return static_cast<std::size_t>(std::count(openedOk.begin(), openedOk.end(), path));
}

void FakeHost::truncate(const std::string& path, std::size_t size) {
  std::lock_guard<std::recursive_mutex> hold(lock_);
  std::string key;
  if (!resolve(path, true, key) || node(key) == nullptr || !nodes_[key].text)
    throw std::logic_error("no file " + path);
  // The minimum keeps a larger `size` from padding the text with zero bytes.
  nodes_[key].text->resize(std::min(size, nodes_[key].text->size()));
}

// `count` replaces what was left for this path: with 2, two opens fail and the third goes through.
// There is one `why` for the whole host, so the latest call sets it for every path still failing.
void FakeHost::failOpens(const std::string& path, int count, Outcome why) {
  std::lock_guard<std::recursive_mutex> hold(lock_);
  failing_[path] = count;
  failWith_ = why;
}

}  // namespace dos
