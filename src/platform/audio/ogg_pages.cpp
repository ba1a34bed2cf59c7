/*
 * Walks an Ogg file page by page, checking size, checksum and sequence number, until the page
 * flagged as last, whose granule position is the length.
 */
#include "platform/audio/ogg_pages.hpp"

#include <boost/crc.hpp>

#include "platform/core/fail.hpp"

namespace tresses {
namespace {

// Offsets in a page's header (RFC 3533).
constexpr size_t kFlags = 5, kGranule = 6, kSequence = 18, kChecksum = 22, kSegmentCount = 26, kSegments = 27;
constexpr unsigned kLastPageFlag = 4;

// Starts at the highest byte and works down: the bytes 44 AC (hex) give 0xAC44, which is 44100.
uint64_t LittleEndian(std::string_view page, size_t offset, size_t size) {
  uint64_t number = 0;
  while (size-- > 0) number = number << 8 | static_cast<unsigned char>(page[offset + size]);
  return number;
}

std::string_view FirstPage(std::string_view bytes) {
  size_t size = kSegments;
  // A page is 27 bytes, one size byte per segment, then the segments: sizes 255 and 10 make 27 + 2
  // + 265 = 294. Each length is tested before the bytes it covers are read.
  if (bytes.size() >= size) size += LittleEndian(bytes, kSegmentCount, 1);
  if (bytes.size() >= size) {
    for (const unsigned char segment : bytes.substr(kSegments, size - kSegments)) size += segment;
  }
  if (bytes.size() < size) Fail("the sound is cut short");
  return bytes.substr(0, size);
}

bool HasRightChecksum(std::string_view page) {
  boost::crc_optimal<32, 0x04c11db7> checksum;
  constexpr char kBlank[4] = {};
  checksum.process_bytes(page.data(), kChecksum);
  // The checksum is reckoned with its own field as zeros, so four blanks take its place.
  checksum.process_bytes(kBlank, sizeof(kBlank));
  checksum.process_bytes(page.data() + kSegmentCount, page.size() - kSegmentCount);
  return checksum.checksum() == LittleEndian(page, kChecksum, 4);
}

}  // namespace

int64_t MeasureOggFile(std::string_view bytes) {
  if (!bytes.starts_with("OggS")) Fail("not an Ogg file");
  for (uint64_t index = 0;; ++index) {
    const std::string_view page = FirstPage(bytes);
    if (!HasRightChecksum(page) || LittleEndian(page, kSequence, 4) != index)
      Fail("the sound is damaged in page {}", index);
    if (LittleEndian(page, kFlags, 1) & kLastPageFlag)
      return static_cast<int64_t>(LittleEndian(page, kGranule, 8));
    // If the flagged page is missing, the bytes run out and FirstPage fails, which ends the loop.
    bytes.remove_prefix(page.size());
  }
}

}  // namespace tresses
