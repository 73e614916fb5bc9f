// Whatever is done to a catalogue, and wherever that stops, its links keep their names.

#include <functional>
#include <random>

#include "catalogue/catalogue_fixture.h"
#include "catalogue/windows/database_editing.h"
#include "catalogue/windows/database_files.h"

namespace mor {
namespace {

using enum DatabaseColumn;

// A record as text: its file, the name behind each link, and its remark.
using Line = std::vector<std::string>;
// One field for each kind of link, plus the file in front and the remark at the end.
constexpr std::size_t kFields = kLinkKindCount + 2;

std::size_t FieldOf(LinkKind kind) { return 1 + static_cast<std::size_t>(kind); }

class Integrity : public CatalogueTest {
 protected:
  // Asks for up to 999 records, far more than these tests create: the random run adds 40.
  std::vector<DatabaseRecord> Records() { return database->table.ReadRecords(1, 999).value(); }
  LinkTable& Table(LinkKind kind) { return *database->link_tables[kind]; }

  // Compares names instead of link numbers, so a link may move to another record of its table as
  // long as the name behind it stays the same.
  std::vector<Line> Lines() {
    std::vector<Line> lines;
    for (const DatabaseRecord& record : Records()) {
      Line& line = lines.emplace_back(kFields);
      line.front() = record.identity.name;
      for (const LinkKind kind : kLinkKinds) {
        line[FieldOf(kind)] = Table(kind).LinkName(record.links[kind]);
      }
      line.back() = record.remark;
    }
    return lines;
  }

  // For every name, by how much its count exceeds the number of links to it.
  std::vector<int> Surpluses() {
    const std::vector<DatabaseRecord> records = Records();
    std::vector<int> surpluses;
    for (const LinkKind kind : kLinkKinds) {
      const std::vector<LinkRecord> names = Table(kind).ReadLinkRecords(1, 999).value();
      for (int link = 1; link <= std::ssize(names); ++link) {
        const auto links_here = [&](const auto& record) { return record.links[kind] == link; };
        // Zero is exact. A positive surplus merely keeps a name longer than needed, but a negative
        // one could let a name be overwritten while a record still links to it.
        surpluses.push_back(names[link - 1].count - std::ranges::count_if(records, links_here));
      }
    }
    return surpluses;
  }

  void Add(int number) {
    FileEntry entry{SampleIdentity(number)};
    OptionSet options;
    CatalogueLoadedFile(*database, &entry, options);
  }
};

// Does random things to the catalogue, and the same to a plain list of lines.
class RandomUser : public Integrity {
 protected:
  // Gives 0 to limit - 1. The limit must not be 0.
  int Below(std::size_t limit) { return static_cast<int>(random_() % limit); }

  void AddFile(int number) {
    Add(number);
    // Follows the table's own rule: the first free record is used, and the list grows only when
    // there is none. The iterator is taken from emplace because growing may move the lines.
    auto line = std::ranges::find(expected, Line(kFields));
    if (line == expected.end()) line = expected.emplace(line, kFields);
    line->front() = SampleIdentity(number).name;
    (*line)[FieldOf(LinkKind::kDirectories)] = "D:\\";
  }

  void ChangeSomeRecord(int step) {
    database->position.records.current = 1 + Below(expected.size());
    ScrollToCurrentRecord(*database, true);
    Line& line = expected[CurrentRecordNumber(*database) - 1];
    // A free record cannot be edited, so the model skips it as well.
    if (line.front().empty()) return;

    const DatabaseColumn column = std::array{kProgname, kLanguage, kScreen, kDirectory}[Below(4)];
    const LinkKind kind = LinkKindOf(column).value();
    std::string& name = line[FieldOf(kind)];
    MoveTo(column);
    const int action = Below(10);
    // Half of the draws type one of just five names, so names are often shared, dropped and taken
    // up again. A 9, or a draw whose condition fails, changes nothing.
    if (action < 5) {
      Type(column, name = std::string(1, 'A' + Below(5)));
    } else if (action == 5) {
      Press(CharKey('x'), {Key::kBackspace, Key::kEnter});
      name.clear();
    } else if (action == 6 && Table(kind).RecordCount() > 0) {
      Press(Key::kF4, {Key::kEnd, Key::kEnter});
      name = Table(kind).LinkName(Table(kind).RecordCount());
    } else if (action == 7 && name.size() == 1) {
      // A copy is needed, as `name` refers into the list that the loop below changes.
      const std::string old_name = name;
      // The step is appended to the name, so "A" becomes "A12" at step 12, in all records that
      // link to it. The length check keeps out empty fields and names renamed before.
      Press(Key::kF4, {Key::kAltF2, std::to_string(step), Key::kEnter, Key::kEsc});
      for (Line& other : expected) {
        if (other[FieldOf(kind)] == old_name) other[FieldOf(kind)] += std::to_string(step);
      }
    } else if (action == 8) {
      Press(Key::kDelete, {'y'});
      line = Line(kFields);
    }
  }

  std::vector<Line> expected;

 private:
  // The fixed seed repeats the same steps in each run, so the step number in a failure message can
  // be reached again.
  std::mt19937 random_{1982};
};

TEST_F(RandomUser, LeavesEveryCountEqualToItsLinks) {
  Open();
  for (int step = 0; step < 400; ++step) {
    // Step 0 adds a file, which ChangeSomeRecord relies on: it draws from a list that must not be
    // empty.
    if (step % 10 == 0) {
      AddFile(step);
    } else {
      ChangeSomeRecord(step);
    }
    ASSERT_EQ(Lines(), expected) << "Step " << step;
    ASSERT_THAT(Surpluses(), testing::Each(0)) << "Step " << step;
  }
}

struct Fault {
  FileOperation operation;
  bool lasting;  // As when the program is killed: nothing more reaches the disk.
};

// Makes the nth operation of a kind fail. `asked` counts them.
FaultHook FailAt(Fault fault, int nth, int& asked) {
  // The counter is held by reference and must outlive the hook. The other values are copied.
  return [=, &asked](FileOperation operation, const std::string& /*host_path*/) {
    if (operation != fault.operation) return false;
    ++asked;
    return asked == nth || (fault.lasting && asked > nth);
  };
}

TEST_F(Integrity, AFailureAtAnyPointLosesNothing) {
  std::vector<CatalogueLine> lines = SampleCatalogue(3);
  // Two records share an author, so the tables start with a name that is counted twice.
  lines[2].author = lines[1].author;
  const TableFiles files = FilesOf(lines);
  const std::map<std::string, std::function<void()>> commands{
      {"new name", [&] { Type(kScreen, "New"); }},
      {"known name", [&] { Type(kAuthor, "Author 1"); }},
      {"no name",
       [&] {
         Press(CharKey('x'), {Key::kBackspace, Key::kEnter});
       }},
      {"choice",
       [&] {
         Press(Key::kF4, {Key::kUp, Key::kEnter});
       }},
      {"rename",
       [&] {
         Press(Key::kF4, {Key::kAltF2, "x", Key::kEnter, Key::kEsc});
       }},
      {"remark", [&] { Type(kRemark, "New"); }},
      {"directory", [&] { SetDirectoryLink(*database); }},
      {"delete", [&] { Press(Key::kDelete, {'y'}); }},
      {"add", [&] { Add(9); }},
  };
  for (const auto& named : commands) {
    const auto run = [&](const FaultHook& hook) {
      // Starts from the same files each time, and sets the hook only afterwards, so the operations
      // of opening are neither counted nor made to fail.
      Open(files, 2);
      MoveTo(kProducer);
      dos.SetFaultHook(hook);
      named.second();
      dos.SetFaultHook({});
    };
    Open(files);
    const std::vector<Line> before = Lines();
    run({});
    const std::vector<Line> after = Lines();
    // A command that changed nothing would pass all the checks below without testing anything.
    ASSERT_NE(before, after) << named.first;
    std::vector<Line> halfway = after;  // A file is added first, and then given its directory.
    if (named.first == "add") halfway.back()[FieldOf(LinkKind::kDirectories)].clear();

    for (const Fault fault : {Fault{FileOperation::kWrite, false},
                              {FileOperation::kWrite, true},
                              {FileOperation::kSync, false}}) {
      for (int nth = 1;; ++nth) {
        SCOPED_TRACE(named.first + ", failure " + std::to_string(nth));
        int asked = 0;
        run(FailAt(fault, nth, asked));
        // The command ended before its nth operation, so there is no further point to fail at.
        // With three writes, failures 1 to 3 are tested and the fourth round stops.
        if (asked < nth) break;
        EXPECT_THAT(devices.tones, testing::Contains(kRefusalTone));
        EXPECT_THAT(Lines(), testing::AnyOf(before, halfway, after));
        // An interrupted command may leave a count too high, never too low. This needs the new
        // name to be counted before the record links to it, and the old one to be released after.
        EXPECT_THAT(Surpluses(), testing::Each(testing::Ge(0)));
      }
    }
  }
}

}  // namespace
}  // namespace mor
