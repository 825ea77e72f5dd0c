#include "batch/Input.h"

#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <cerrno>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <cstring>
#include <memory>

#include "sequence/ClaseSecuencia.h"
#include "sequence/SequenceFile.h"
#include "sequence/TextEncoding.h"

namespace bxl::batch {
namespace {

constexpr std::size_t kChunk = 1 << 20;

bool endsWithNoCase(std::string_view text, std::string_view ending) {
  if (text.size() < ending.size()) return false;
  for (std::size_t i = 0; i < ending.size(); ++i) {
    char c = text[text.size() - ending.size() + i];
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    if (c != ending[i]) return false;
  }
  return true;
}

// The name without a compression ending.
std::string_view withoutGz(std::string_view path) {
  return endsWithNoCase(path, ".gz") ? path.substr(0, path.size() - 3) : path;
}

// What names a record that has no name of its own: the file's name without
// its folder and endings.
std::string stemOf(std::string_view path) {
  if (path == kStandardInput) return "stdin";
  std::string_view name = withoutGz(path);
  if (const std::size_t slash = name.rfind('/'); slash != std::string_view::npos) name.remove_prefix(slash + 1);
  if (const std::size_t dot = name.rfind('.'); dot != std::string_view::npos && dot > 0) name = name.substr(0, dot);
  return std::string(name);
}

struct GzCloser {
  void operator()(gzFile file) const { gzclose(file); }
};
using GzFile = std::unique_ptr<gzFile_s, GzCloser>;

// Plain files are read as they are; gzip data is inflated on the way.
GzFile open(std::string_view path, int stdinFd, std::string& problem) {
  gzFile file = nullptr;
  errno = 0;
  if (path == kStandardInput) {
    const int fd = ::dup(stdinFd);
    if (fd >= 0) file = gzdopen(fd, "rb");
    if (fd >= 0 && !file) ::close(fd);
  } else {
    file = gzopen(std::string(path).c_str(), "rb");
  }
  if (!file) problem = std::string(path) + ": " + (errno ? std::strerror(errno) : "cannot be opened");
  if (file) gzbuffer(file, 1 << 17);
  return GzFile(file);
}

// The next chunk into `buffer`; false at the end or on an error (then `problem`).
bool readChunk(gzFile file, std::string_view path, std::string& buffer, std::string& problem) {
  buffer.resize(kChunk);
  const int n = gzread(file, buffer.data(), unsigned(buffer.size()));
  if (n < 0) {
    int code = 0;
    const char* message = gzerror(file, &code);
    problem = std::string(path) + ": " + (code == Z_ERRNO ? std::strerror(errno) : message);
    buffer.clear();
    return false;
  }
  buffer.resize(std::size_t(n));
  return n > 0;
}

// Brings chunks to the code page, keeping a character cut by a chunk's end
// for the next chunk. The encoding is decided on the first chunk.
class ChunkDecoder {
 public:
  // The chunk in the code page; valid until the next call. Windows-1252 is
  // the code page itself and goes through as it is.
  std::string_view decode(std::string_view bytes, bool last) {
    if (!carry_.empty()) {
      joined_ = carry_;
      joined_ += bytes;
      bytes = joined_;
      carry_.clear();
    }
    if (first_) found_ = detectTextEncoding(bytes);
    DetectedEncoding found = found_;
    found.byteOrderMark = first_ && found_.byteOrderMark;
    first_ = false;
    if (found.encoding == TextEncoding::Windows1252 && !found.byteOrderMark) return bytes;
    const std::size_t keep = last ? 0 : cutCharacter(bytes);
    carry_.assign(bytes.substr(bytes.size() - keep));
    bytes.remove_suffix(keep);
    decoded_ = toCodePage(bytes, found);
    return decoded_;
  }

 private:
  // How many bytes at the end belong to a character the next chunk completes.
  std::size_t cutCharacter(std::string_view bytes) const {
    const auto byte = [&](std::size_t fromEnd) { return static_cast<unsigned char>(bytes[bytes.size() - fromEnd]); };
    switch (found_.encoding) {
      case TextEncoding::Windows1252:
        return 0;
      case TextEncoding::Utf8:
        for (std::size_t back = 1; back <= 3 && back <= bytes.size(); ++back) {
          const unsigned char b = byte(back);
          if (b < 0x80) return 0;
          if (b >= 0xC0) {
            const std::size_t length = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : 2;
            return length > back ? back : 0;
          }
        }
        return 0;
      case TextEncoding::Utf16LittleEndian:
      case TextEncoding::Utf16BigEndian: {
        std::size_t keep = bytes.size() % 2;
        if (bytes.size() >= keep + 2) {
          const bool little = found_.encoding == TextEncoding::Utf16LittleEndian;
          const unsigned high = little ? byte(keep + 1) : byte(keep + 2);
          if (high >= 0xD8 && high <= 0xDB) keep += 2;  // the first half of a surrogate pair
        }
        return keep;
      }
    }
    return 0;
  }

  bool first_ = true;
  DetectedEncoding found_;
  std::string carry_, joined_, decoded_;
};

// Chunks read and decoded ahead on a thread of their own, so reading and
// inflating the input goes on while the records already read are worked on.
// At most two chunks wait.
class ReadAhead {
 public:
  ReadAhead(gzFile file, std::string_view path) : file_(file), path_(path), thread_([this] { run(); }) {}
  ~ReadAhead() {
    {
      const std::lock_guard lock(mutex_);
      stopped_ = true;
    }
    changed_.notify_all();
    thread_.join();
  }

  // The next chunk in the code page and its size as read; false at the end
  // of the input or on an error (then `problem`).
  bool next(std::string& text, std::size_t& bytes, std::string& problem) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return !chunks_.empty() || ended_; });
    if (chunks_.empty()) {
      problem = problem_;
      return false;
    }
    text = std::move(chunks_.front().text);
    bytes = chunks_.front().bytes;
    chunks_.pop_front();
    changed_.notify_all();
    return true;
  }

 private:
  struct Chunk {
    std::string text;
    std::size_t bytes;
  };

  void run() {
    ChunkDecoder decoder;
    std::string raw, problem;
    bool more = true;
    while (more) {
      more = readChunk(file_, path_, raw, problem);
      Chunk chunk{{}, raw.size()};
      if (problem.empty()) {
        const std::string_view text = decoder.decode(raw, !more);
        if (text.find('\0') != std::string_view::npos) problem = path_ + ": not a text file";
        if (text.data() == raw.data() && text.size() == raw.size())
          chunk.text.swap(raw);  // taken as it is: no copy
        else
          chunk.text.assign(text);
      }
      std::unique_lock lock(mutex_);
      changed_.wait(lock, [&] { return stopped_ || chunks_.size() < 2; });
      if (stopped_) break;
      if (!problem.empty()) {
        problem_ = problem;
        break;
      }
      chunks_.push_back(std::move(chunk));
      changed_.notify_all();
    }
    const std::lock_guard lock(mutex_);
    ended_ = true;
    changed_.notify_all();
  }

  gzFile file_;
  std::string path_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Chunk> chunks_;
  std::string problem_;
  bool ended_ = false, stopped_ = false;
  std::thread thread_;  // last: it starts once the rest is made
};

InputResult readDocument(std::string_view path, gzFile file, Progress& progress,
                         const std::function<void(SequenceRecord&)>& each) {
  InputResult result;
  std::string bytes, chunk;
  while (readChunk(file, path, chunk, result.problem)) {
    progress.read(chunk.size());
    bytes += chunk;
  }
  if (!result.problem.empty()) return result;
  const SequenceFile document = readSequenceFile(withoutGz(path), bytes);
  if (document.kind == SequenceFile::Kind::Protein) {
    result.problem = std::string(path) + ": a protein document";
  } else if (document.kind == SequenceFile::Kind::Refused) {
    result.problem = std::string(path) + ": " + sequenceFileMessage(document, "En");
  } else {
    // The text the editor would hold, cleaned as the translate commands clean it.
    SequenceRecord record;
    record.name = stemOf(path);
    record.sequence = ClaseSecuencia().LimpiarTexto(document.text);
    result.records = 1;
    each(record);
    if (document.problem == SequenceFile::Problem::BadRecord)
      result.problem = std::string(path) + ": " + sequenceFileMessage(document, "En");
  }
  return result;
}

}  // namespace

InputResult readInput(std::string_view path, int stdinFd, Progress& progress,
                      const std::function<void(SequenceRecord&)>& each) {
  InputResult result;
  const GzFile file = open(path, stdinFd, result.problem);
  if (!file) return result;
  if (endsWithNoCase(withoutGz(path), ".bxl")) return readDocument(path, file.get(), progress, each);

  const std::string stem = stemOf(path);
  RecordReader reader;
  ChunkDecoder decoder;
  bool anySequence = false;
  std::string problem;  // the first one; reading goes on
  const auto take = [&] {
    while (auto record = reader.next()) {
      ++result.records;
      if (record->name.empty())
        record->name = record->format == RecordFormat::None ? stem : stem + "_" + std::to_string(result.records);
      if (!record->complete && problem.empty())
        problem = std::string(path) + ": the entry " + utf8(record->name) + " ends without its \"//\" line";
      anySequence = anySequence || !record->sequence.empty();
      each(*record);
    }
  };
  // A plain file's size bounds its records' sequences (gzip data inflates past it).
  if (path != kStandardInput && gzdirect(file.get()) == 1) {
    struct stat status {};
    if (::stat(std::string(path).c_str(), &status) == 0 && S_ISREG(status.st_mode))
      reader.setInputSize(std::size_t(status.st_size));
  }
  ReadAhead input(file.get(), path);
  std::string text;
  std::size_t bytes = 0;
  while (input.next(text, bytes, result.problem)) {
    progress.read(bytes);
    reader.feed(text);
    take();
  }
  if (!result.problem.empty()) return result;
  reader.finish();
  take();
  if (!anySequence && problem.empty()) problem = std::string(path) + ": no sequence";
  result.problem = problem;
  return result;
}

}  // namespace bxl::batch
