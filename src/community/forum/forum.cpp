// The forum: the topics of a section, or one topic with its comments. The game's own forum and the family's
// older one are this screen with different rules.

#include "community/forum/post_sheet.h"
#include "community/forum/writing_window.h"
#include "community/scenes.h"
#include "core/links.h"
#include "shell/controls/list_view.h"
#include "shell/controls/switch_widget.h"
#include "shell/frame/screen.h"

namespace quimbrell::community {
namespace {

// What sets one forum apart from the other. ForumScreen holds no test for which forum it is
// showing; it asks these fields instead, so a new difference belongs here.
struct ForumRules {
    bool offersSupport;
    bool asksBeforeDeleting;
    bool thinOrnament;
    bool logsComments;
    double fieldFontSize;
};

// The flags left out are false: this forum deletes without a question, draws the ordinary title
// and logs no comments. The family's forum likewise gets no support button, because it does not
// name offersSupport.
constexpr ForumRules kOwnForum{.offersSupport = true, .fieldFontSize = 32};
constexpr ForumRules kFamilyForum{
    .asksBeforeDeleting = true, .thinOrnament = true, .logsComments = true, .fieldFontSize = 14};

constexpr int kSections = 5;
/// Players start no topics there.
constexpr int kSupportSection = 1;
/// "Русский" in Windows-1251, which the support site expects.
constexpr std::string_view kRussianInAddress = "%D0%F3%F1%F1%EA%E8%E9";

/// How far a finger may move on a row that it opens.
constexpr double kRowSlack = 5;
// Written as a height that counts the status bar, which is then taken off; kTopicTop works the
// same way.
constexpr double kRowsTop = 232 - StatusBar::kHeight;
constexpr double kRowPitch = 162;
constexpr double kTopicTop = 220 - StatusBar::kHeight;
constexpr double kBlockGap = 20;
constexpr double kSideX = 724;
constexpr double kSidePitch = 65;
constexpr Millis kJumpTime = 200ms;
constexpr ButtonLook kSupportButton{"images/lotereya-green-button", kButton.size};
constexpr Color kCloseTint{255, 150, 135};
// The question before a delete, from the window's centre.
constexpr double kQuestionY = -40;
constexpr double kQuestionHeight = 140;
constexpr double kQuestionWidth = 350;
constexpr double kQuestionRuleY = 46;
constexpr double kQuestionRuleWidth = kShortWindow.size.width - 80;

// Shows either the list of a section or one topic, and switches between them without leaving the
// screen. Both ways begin with turnTo, which clears the old content, then add the footer and ask
// the board; the reply calls drawList or drawTopic. A tap on a row stores the topic in topic_, and
// everything in the topic half works from that copy.
class ForumScreen : public Screen {
public:
    // A section out of range is brought to the nearest end: 0 becomes 1, and 9 becomes 5. The
    // board is held by reference, so it has to outlive the screen.
    ForumScreen(Shell& shell, const ForumRules& rules, const std::shared_ptr<Board>& board)
        : Screen(shell, {.stackName = "forum"}), rules_(rules), board_(*board),
          current_folder_(std::clamp(params.integer("current_folder", 1), 1, kSections)),
          list_(content.add<ListView>(pageFrame(footerTop()))), view_(content.addGroup()) {
        // The heading and the switcher go into the list's own content, so hiding the list for a
        // topic hides them too. That is why drawTopic adds a heading of its own.
        addHeading(list_.content());
        std::vector<std::string> sections;
        for (int section = 1; section <= kSections; ++section)
            sections.push_back(tr(concat("forum_section_", section)));
        newSwitcher(
            sections, list_.content().addGroup(kPageSwitch),
            [this](int section) { listenerSwitcher(section); }, current_folder_, 18);
        showTopicList();
    }

private:
    void addHeading(Group& page) {
        if (!rules_.thinOrnament)
            return addTitle(page, tr("forum"), kPageTitle);
        page.addText(tr("forum"), serifBold(25).embossed(), kPageTitle);
        // The ornaments lie 26 above and 26 below the title. The lower one is turned by 180
        // degrees, so that the pair is symmetrical about it.
        for (const int side : {-1, 1})
            page.addImage("images/header-decor-thin", {350, 16}, kPageTitle + Point(0, 26 * side))
                .setRotation(side < 0 ? 0 : 180);
    }

    void listenerSwitcher(int section) {
        // Has to be set before showTopicList, which takes both the section to ask for and the left
        // button from it.
        current_folder_ = section;
        // The entry replaces the top one, so trying several sections does not lengthen the
        // history. It carries the section under the name that the constructor reads.
        game.navigation.enter({"forum", Params(params).set("current_folder", section)},
                              StackRule::ReplaceTop);
        showTopicList();
    }

    /// Takes away what belongs to the list or topic shown so far, the reply that it waits for included.
    void turnTo(bool list) {
        // Comes before the next request is made, since that one is tied to the renewed lifetime.
        // Without it, a player who taps section 2 and then 3 could see a late reply for 2 drawn
        // over the topics of 3.
        request_.renew();
        view_.clear();
        controls.clear();
        list_.setRows({}, {});
        list_.setVisible(list);
    }

    // --- The list ---

    void showTopicList() {
        turnTo(true);
        // Three outcomes: sections 2 to 5 offer a new topic, section 1 offers the support page
        // where the rules have one, and otherwise the button stays without an action and
        // addButtons hides it.
        FooterButton left;
        if (current_folder_ != kSupportSection)
            left = {tr("create_topic"), [this] { showWndNewTopic(); }};
        else if (rules_.offersSupport)
            left = {tr("forum_support"), [this] { openSupportPage(); }};
        const auto buttons = addButtons(left, {tr("refresh"), [this] { showTopicList(); }});
        if (current_folder_ == kSupportSection)
            buttons.front()->face().setPicture(kSupportButton.picture);
        board_.showTopicList(current_folder_, whileAlive(request_, [this](const std::vector<Topic>& topics) {
                                 drawList(topics);
                             }));
    }

    void drawList(const std::vector<Topic>& topics) {
        if (topics.empty())
            view_.addText(tr("forum_no_topics"), italic(25).colored(kFadedInk), area().center());
        // The row builder owns a copy of the topics, because it can run after the reply that lent
        // them is gone.
        list_.setRows({topics.size(), kRowPitch, kRowsTop}, [this, topics](Group& row, std::size_t index) {
            onStillTap(addTopicRow(shell, row, topics[index]), kRowSlack, [this, topic = topics[index]] {
                // Filled before showTopic, which reads it and empties the list, the tapped row
                // included.
                topic_ = topic;
                showTopic();
            });
        });
    }

    void openSupportPage() {
        const std::string& page = game.config.text("maker.supportUrl");
        const bool russian = game.translation_main.language() == Language::Russian;
        // The configured address may already have a query: one that ends in "?a=1" gets
        // "&language=English", and one without a question mark gets "?language=English". The
        // Russian value is already percent-encoded, so it is joined as it stands. Languages other
        // than Russian get the English page.
        openLink(game, concat(page, page.find('?') == std::string::npos ? "?" : "&",
                              "language=", russian ? kRussianInAddress : "English"));
    }

    void showWndNewTopic() {
        // The window starts with what the player wrote for this section if sending it failed. The
        // listener reads current_folder_ when the writing is finished, not when the window opens.
        modal.add<WritingWindow>(shell, WritingWindow::Kind::Topic, rules_.fieldFontSize,
                                 board_.unsentTopic(current_folder_), [this](const Writing& writing) {
                                     board_.createTopic(current_folder_, writing, reloadingList());
                                 });
    }

    // --- One topic ---

    void showTopic() {
        game.navigation.enter({"forum", {{"topic", topic_.id}}}, StackRule::Always);
        turnTo(false);
        // The id is copied, so the task stays with the topic that it was made for. close_ is read
        // when the button is pressed, which is why the task can be made before the button exists.
        const Task close = [this, id = topic_.id] {
            deleting(
                *close_, [this, id](Guarded<bool> answered) { board_.deleteTopic(id, answered); },
                [this] { showTopicList(); });
        };
        // A topic that this player may not remove gets an empty task, and with it a hidden button.
        close_ = addButtons({tr("close_topic"), topic_.removable ? close : Task()},
                            {tr("reply"), [this] { showWndNewComment(); }})
                     .front();
        close_->face().setTint(kCloseTint);
        board_.showTopic(topic_.id, whileAlive(request_, [this](const std::vector<Post>& comments) {
                             drawTopic(comments);
                         }));
    }

    void drawTopic(const std::vector<Post>& comments) {
        ScrollView& scroll = view_.add<ScrollView>(pageFrame(footerTop()));
        Group& page = scroll.content();
        addHeading(page);
        // From here on `bottom` is the lower edge of what has been laid out. If the topic ends at
        // 500, the rule lies at 520 and the first comment starts at 540; if that one ends at 700,
        // the next starts at 720.
        double bottom = addTopicBlock(shell, page, topic_, kTopicTop).bounds().bottom() + kBlockGap;
        addRule(page, {kCenterX, bottom}, kSheetWidth);
        for (const Post& comment : comments) {
            if (rules_.logsComments)
                logComment(comment);
            // The id is copied because the comments belong to the reply, while the icon may be
            // tapped much later. The icon is passed on so that deleting dims this one and leaves
            // the others alone.
            const auto erase = [this, id = comment.id](Button& icon) {
                deleting(
                    icon, [this, id](Guarded<bool> answered) { board_.deleteComment(id, answered); },
                    [this] { showTopic(); });
            };
            bottom = addCommentBlock(shell, page, comment, bottom + kBlockGap, erase).bounds().bottom();
        }
        scroll.setExtent(bottom + kBlockGap);
        addSideControls(scroll);
    }

    // These go into view_ and not into the scroll, so they keep their place while the comments
    // move. Side -1 is the arrow 65 above the refresh picture and leads to the top; side 1 is the
    // one below it and leads to the end.
    void addSideControls(ScrollView& scroll) {
        const Point middle{kSideX, area().height / 2};
        view_.addImage("images/refresh-forum", {55, 55}, middle).onTap([this] { showTopic(); });
        for (const int side : {-1, 1}) {
            const Point at = middle + Point(0, side * kSidePitch);
            view_.addImage("images/arrow", {21, 39}, at).setRotation(side * 90);
            // The zone is larger than the 21 by 39 arrow, to be easier to hit. It may hold the
            // scroll by reference, because both are children of view_ and go together when turnTo
            // clears it.
            view_.addZone(Rect::around(at, {55, 55})).onTap([&scroll, side] {
                scroll.scrollTo(side < 0 ? 0 : scroll.maxOffset(), kJumpTime);
            });
        }
    }

    void showWndNewComment() {
        modal.add<WritingWindow>(
            shell, WritingWindow::Kind::Comment, rules_.fieldFontSize, board_.unsentComment(topic_.id),
            [this](const Writing& writing) { board_.createComment(topic_.id, writing, reloadingTopic()); });
    }

    // --- Both ---

    /// The left button is there only when it has an action.
    std::array<Button*, 2> addButtons(const FooterButton& left, const FooterButton& right) {
        const auto buttons = addFooter(left, right);
        // Hidden rather than left out, so that front() and back() stay the left and the right
        // button for the callers.
        buttons.front()->silent().setVisible(left.action != nullptr);
        buttons.back()->silent();
        return buttons;
    }

    /// Sends a delete, asking first where the rules say so. Until the server has answered, the control that
    /// asked for it is dimmed and ignores taps; a reply that is JSON then reloads, and any other gives the
    /// control back.
    void deleting(Button& pressed, std::function<void(Guarded<bool>)> send, Task reload) {
        // Everything is captured by value, since with a question the task runs after this method
        // has returned. The reference to the control is tested because the control may be gone by
        // then; in that case nothing is sent.
        const Task sending = [this, control = NodeRef<Button>(pressed), send, reload] {
            if (!control)
                return;
            control->setEnabled(false);
            // Not tied to request_, so a refresh in the meantime does not cancel the answer. It
            // may however have taken the control away, hence the second test.
            send(whileHere([control, reload](bool answered) {
                if (answered)
                    reload();
                else if (control)
                    control->setEnabled(true);
            }));
        };
        if (!rules_.asksBeforeDeleting)
            return sending();
        Window& window = modal.add<Window>(shell);
        window.addParagraph(tr("forum_delete_confirm"), kQuestionY, kQuestionHeight,
                            serifBold(25).within(kQuestionWidth));
        addRule(window, {0, kQuestionRuleY}, kQuestionRuleWidth);
        window.addFootButtons(tr("ok"), sending, tr("cancel")).silent();
    }

    // Passed to the board as the listener for a finished writing. When the request fails it is not
    // called, so the list stays as it is and the board offers the text again in the next window.
    Guarded<> reloadingList() {
        return whileHere([this] { showTopicList(); });
    }
    Guarded<> reloadingTopic() {
        return whileHere([this] { showTopic(); });
    }

    const ForumRules rules_;
    Board& board_;
    int current_folder_;
    // A copy of the row that was tapped. The header and the text on the topic's page come from
    // here; the reply to showTopic brings the comments, so a refresh renews those alone.
    Topic topic_;
    // Belongs to the topic on show and is set anew by showTopic. It must not be used while the
    // list is shown, as turnTo clears the controls without resetting it.
    Button* close_ = nullptr;
    ListView& list_;
    Group& view_;
    // Covers the one reply that the current view waits for. Deletes and new writings use whileHere
    // instead.
    Lifetime request_;
};

} // namespace

void addForumScenes(Shell& shell) {
    // Each board is made once, here, and handed to every screen of its scene. So an unsent writing
    // is still there when the player comes back, and the two forums do not mix theirs.
    shell.addScene<ForumScreen>("forum", kOwnForum, std::make_shared<Board>(shell.game, endpoint::kForum));
    shell.addScene<ForumScreen>("images.forum", kFamilyForum,
                                std::make_shared<Board>(shell.game, endpoint::kFamilyForum));
}

} // namespace quimbrell::community
