#pragma once

#include <cstddef>
#include <iterator>
#include <vector>

namespace drel {

class Instance;

// The world's list of the instances that are, or derive from, one type.
struct Family {
  struct Member {
    const bool* alive;
    void* object;  // the instance as the family's type
  };

  void* (*cast)(Instance&);  // null for an instance that does not belong
  std::vector<Member> members;
};

// The living members of a family, oldest first. Instances may be made and destroyed while it is
// walked: the dead are skipped and the new are left out.
template <class T>
class Members {
 public:
  class iterator {
   public:
    iterator(const Family& family, std::size_t end) : family_(&family), end_(end) { skipDead(); }

    T& operator*() const { return *static_cast<T*>(family_->members[index_].object); }
    bool operator==(std::default_sentinel_t) const { return index_ == end_; }
    iterator& operator++() {
      ++index_;
      skipDead();
      return *this;
    }

   private:
    void skipDead() {
      while (index_ < end_ && !*family_->members[index_].alive) ++index_;
    }

    const Family* family_;
    std::size_t index_ = 0;
    std::size_t end_;
  };

  explicit Members(const Family& family) : family_(family) {}

  iterator begin() const { return {family_, family_.members.size()}; }
  std::default_sentinel_t end() const { return {}; }

 private:
  const Family& family_;
};

}  // namespace drel
