<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>Pull</name>
    <message>
        <source>記録： %1m %2cm</source>
        <translation>You pulled %1m %2cm!</translation>
    </message>
</context>
<context>
    <name>Records</name>
    <message>
        <source>ｵｶﾏ</source>
        <translation>???</translation>
    </message>
    <message>
        <source>男</source>
        <translation>BOY</translation>
    </message>
    <message>
        <source>女</source>
        <translation>GIRL</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>すでに起動しています。</source>
        <translation>TORVA is already running.</translation>
    </message>
</context>
<context>
    <name>Statements</name>
    <message>
        <source>これから、あなたの性格を検査します。よろしいですか?</source>
        <translation>We will now examine your personality. Is that all right?</translation>
    </message>
    <message>
        <source>朝ごはんは、毎日しっかり食べるほうだ。</source>
        <translation>I eat a proper breakfast every single day.</translation>
    </message>
    <message>
        <source>トイレに入ると、つい長居してしまう。</source>
        <translation>Once I&apos;m on the toilet, I tend to stay a while.</translation>
    </message>
    <message>
        <source>トイレットペーパーの先は、三角に折る派だ。</source>
        <translation>I fold the end of the toilet paper into a neat triangle.</translation>
    </message>
    <message>
        <source>夏休みの宿題は、最終日にまとめてやる。</source>
        <translation>I do all my summer homework on the very last day.</translation>
    </message>
    <message>
        <source>給食の牛乳なら、一気飲みできる。</source>
        <translation>I can chug a carton of school milk in one go.</translation>
    </message>
    <message>
        <source>自分は、けっこうモテるほうだと思う。</source>
        <translation>I think I&apos;m quite a catch, if I say so myself.</translation>
    </message>
    <message>
        <source>鏡の前で、ポーズを決めたことがある。</source>
        <translation>I&apos;ve been known to strike cool poses in the mirror.</translation>
    </message>
    <message>
        <source>自分だけの必殺技の名前を考えたことがある。</source>
        <translation>I&apos;ve come up with a name for my own special move.</translation>
    </message>
    <message>
        <source>傘を剣のように振り回したことがある。</source>
        <translation>I&apos;ve swung an umbrella around like a sword.</translation>
    </message>
    <message>
        <source>実は、腹筋が割れている。</source>
        <translation>Believe it or not, I have a six-pack.</translation>
    </message>
    <message>
        <source>最近、お腹まわりが気になる。</source>
        <translation>Lately, my waistline has been worrying me.</translation>
    </message>
    <message>
        <source>好きな子の前では、なぜか無口になる。</source>
        <translation>Around my crush, I somehow clam up.</translation>
    </message>
    <message>
        <source>ゲームは１日１時間を、きちんと守っている。</source>
        <translation>I stick to one hour of games a day. Strictly.</translation>
    </message>
    <message>
        <source>ゲーム機の電源を入れたまま寝たことがある。</source>
        <translation>I&apos;ve dozed off with the game still running.</translation>
    </message>
    <message>
        <source>セーブしないで電源を切ったことがある。</source>
        <translation>I&apos;ve turned the game off without saving. Oops.</translation>
    </message>
    <message>
        <source>ラスボスの名前を、いまだに覚えていない。</source>
        <translation>I still can&apos;t remember the final boss&apos;s name.</translation>
    </message>
    <message>
        <source>取扱説明書は、最後まで読むほうだ。</source>
        <translation>I read instruction manuals all the way to the end.</translation>
    </message>
    <message>
        <source>宝箱は、全部開けないと気がすまない。</source>
        <translation>I can&apos;t rest until every treasure chest is open.</translation>
    </message>
    <message>
        <source>「はい」か「いいえ」なら、だいたい「はい」だ。</source>
        <translation>Between YES and NO, I usually go with YES.</translation>
    </message>
    <message>
        <source>実は、このアンケートに真面目に答えている。</source>
        <translation>Honestly, I&apos;m taking this questionnaire seriously.</translation>
    </message>
    <message>
        <source>カレーは飲み物だと思う。</source>
        <translation>I believe curry is a beverage.</translation>
    </message>
    <message>
        <source>寝ぐせのまま学校に行ったことがある。</source>
        <translation>I once went to school with a raging case of bedhead.</translation>
    </message>
    <message>
        <source>腕相撲なら、クラスでいちばん強い。</source>
        <translation>I&apos;m the arm-wrestling champion of my class.</translation>
    </message>
    <message>
        <source>自転車の手放し運転ができる。</source>
        <translation>I can ride a bike with no hands.</translation>
    </message>
    <message>
        <source>いつか、ひげを伸ばしてみたい。</source>
        <translation>Someday I&apos;d like to grow a beard.</translation>
    </message>
    <message>
        <source>録音した自分の声を聞くのが苦手だ。</source>
        <translation>I can&apos;t stand hearing my own recorded voice.</translation>
    </message>
    <message>
        <source>夜中に、急にラーメンが食べたくなる。</source>
        <translation>I get sudden ramen cravings in the middle of the night.</translation>
    </message>
    <message>
        <source>風呂に入ると、必ず歌ってしまう。</source>
        <translation>I always end up singing in the bath.</translation>
    </message>
    <message>
        <source>髪型には、ちょっとしたこだわりがある。</source>
        <translation>I&apos;m a little particular about my hair.</translation>
    </message>
    <message>
        <source>将来の夢は、勇者になることだ。</source>
        <translation>My dream is to become a hero.</translation>
    </message>
    <message>
        <source>勇者よりも、魔王のほうがかっこいいと思う。</source>
        <translation>I think demon lords are cooler than heroes.</translation>
    </message>
    <message>
        <source>母親には、どうしても頭が上がらない。</source>
        <translation>I can never win an argument with my mother.</translation>
    </message>
    <message>
        <source>王様の言うことは、あまり信用できない。</source>
        <translation>I don&apos;t really trust what kings tell me.</translation>
    </message>
    <message>
        <source>布団から出るのに、３０分はかかる。</source>
        <translation>Getting out of bed takes me thirty minutes, minimum.</translation>
    </message>
    <message>
        <source>目覚まし時計を３つ使っている。</source>
        <translation>I use three alarm clocks.</translation>
    </message>
    <message>
        <source>足の速さには自信がある。</source>
        <translation>I&apos;m proud of how fast I can run.</translation>
    </message>
    <message>
        <source>虫なら素手でつかめる。</source>
        <translation>I can catch bugs with my bare hands.</translation>
    </message>
    <message>
        <source>お化け屋敷なんて、へっちゃらだ。</source>
        <translation>Haunted houses? Piece of cake.</translation>
    </message>
    <message>
        <source>本当は、暗いところが少し怖い。</source>
        <translation>Truth be told, I&apos;m a little scared of the dark.</translation>
    </message>
    <message>
        <source>ジャンケンでは、最初にグーを出す。</source>
        <translation>In rock-paper-scissors, I always open with rock.</translation>
    </message>
    <message>
        <source>寝言がうるさいと、家族に言われる。</source>
        <translation>My family says I talk too loudly in my sleep.</translation>
    </message>
    <message>
        <source>冷蔵庫を開けて、何も取らずに閉めることがある。</source>
        <translation>I open the fridge, stare, and close it empty-handed.</translation>
    </message>
    <message>
        <source>財布の中身は、いつも５００円以下だ。</source>
        <translation>My wallet never holds more than 5 gold.</translation>
    </message>
    <message>
        <source>お年玉は、全部貯金するほうだ。</source>
        <translation>I put all my birthday money straight in the bank.</translation>
    </message>
    <message>
        <source>電卓がないと、計算ができない。</source>
        <translation>I can&apos;t do math without a calculator.</translation>
    </message>
    <message>
        <source>字がきれいだと、ほめられたことがある。</source>
        <translation>People have praised my neat handwriting.</translation>
    </message>
    <message>
        <source>靴下の左右が、そろっていないことがある。</source>
        <translation>My socks don&apos;t always match.</translation>
    </message>
    <message>
        <source>あと１０センチ、背が伸びたい。</source>
        <translation>I&apos;d like to be just 10 cm taller.</translation>
    </message>
    <message>
        <source>牛乳を飲めば、背が伸びると信じている。</source>
        <translation>I believe drinking milk will make me taller.</translation>
    </message>
    <message>
        <source>昼寝が大好きだ。</source>
        <translation>I love taking naps.</translation>
    </message>
    <message>
        <source>「あと５分だけ」と言って、１時間ゲームをする。</source>
        <translation>I say &quot;just five more minutes&quot; and play for an hour.</translation>
    </message>
    <message>
        <source>男は黙って、背中で語るものだ。</source>
        <translation>A real man says nothing and lets his back do the talking.</translation>
    </message>
    <message>
        <source>トイレットペーパーは、ついつい使いすぎる。</source>
        <translation>I always use way too much toilet paper.</translation>
    </message>
    <message>
        <source>秘密基地を作ったことがある。</source>
        <translation>I once built a secret hideout.</translation>
    </message>
    <message>
        <source>ヒーローの変身ポーズを、今でも全部できる。</source>
        <translation>I can still do every superhero transformation pose.</translation>
    </message>
    <message>
        <source>甘いものは別腹だ。</source>
        <translation>There&apos;s always room for dessert.</translation>
    </message>
    <message>
        <source>ダイエットは、明日から始める。</source>
        <translation>My diet starts tomorrow. It always starts tomorrow.</translation>
    </message>
    <message>
        <source>体重計に乗る前に、服を一枚脱ぐ。</source>
        <translation>I take off a sweater before I step on the scale.</translation>
    </message>
    <message>
        <source>占いは、結果が良いときだけ信じる。</source>
        <translation>I only believe my horoscope when it&apos;s a good one.</translation>
    </message>
    <message>
        <source>長電話をして、親に怒られたことがある。</source>
        <translation>I&apos;ve been scolded for hogging the phone for hours.</translation>
    </message>
    <message>
        <source>鏡を見ると、つい前髪を直してしまう。</source>
        <translation>I can&apos;t pass a mirror without fixing my bangs.</translation>
    </message>
    <message>
        <source>髪を切ったのに、誰にも気づかれなかったことがある。</source>
        <translation>I once got a haircut and nobody noticed.</translation>
    </message>
    <message>
        <source>かわいい文房具を見ると、つい買ってしまう。</source>
        <translation>I can&apos;t resist buying cute stationery.</translation>
    </message>
    <message>
        <source>ぬいぐるみに名前をつけている。</source>
        <translation>All my stuffed animals have names.</translation>
    </message>
    <message>
        <source>日記は、いつも三日坊主で終わる。</source>
        <translation>My diaries never last more than three days.</translation>
    </message>
    <message>
        <source>いつか白馬の王子様が迎えに来ると思う。</source>
        <translation>Someday a prince on a white horse will come for me.</translation>
    </message>
    <message>
        <source>王子様より、お金持ちの王様がいい。</source>
        <translation>Forget the prince. I&apos;d rather have a rich king.</translation>
    </message>
    <message>
        <source>手紙は、丸い字で書くほうだ。</source>
        <translation>I write my letters in round, bubbly handwriting.</translation>
    </message>
    <message>
        <source>お姫様に生まれたかった。</source>
        <translation>I wish I&apos;d been born a princess.</translation>
    </message>
    <message>
        <source>実は、お姫様よりも勇者になりたい。</source>
        <translation>Secretly, I&apos;d rather be the hero than the princess.</translation>
    </message>
    <message>
        <source>怒ると怖いと、よく言われる。</source>
        <translation>People say I&apos;m scary when I&apos;m angry.</translation>
    </message>
    <message>
        <source>男の子に腕相撲で勝ったことがある。</source>
        <translation>I once beat a boy at arm wrestling.</translation>
    </message>
    <message>
        <source>冷え性で、夏でも靴下をはいて寝る。</source>
        <translation>My feet get so cold I wear socks to bed, even in summer.</translation>
    </message>
    <message>
        <source>日焼けは、絶対にしたくない。</source>
        <translation>I refuse to get a tan. Absolutely refuse.</translation>
    </message>
    <message>
        <source>虫が出たら、悲鳴をあげて逃げる。</source>
        <translation>If a bug shows up, I scream and run.</translation>
    </message>
    <message>
        <source>料理は、作るより食べるほうが得意だ。</source>
        <translation>I&apos;m better at eating food than at cooking it.</translation>
    </message>
    <message>
        <source>買い物には、３時間以上かかる。</source>
        <translation>Shopping takes me three hours or more.</translation>
    </message>
    <message>
        <source>試着室で悩みすぎて、結局何も買わない。</source>
        <translation>I agonize in the fitting room and end up buying nothing.</translation>
    </message>
    <message>
        <source>ケーキなら、３個まで余裕で食べられる。</source>
        <translation>I can eat three slices of cake, no problem.</translation>
    </message>
    <message>
        <source>流行のものには、とりあえず飛びつく。</source>
        <translation>Whatever is in fashion, I jump on it first.</translation>
    </message>
    <message>
        <source>好きな人の名前を、教科書の端に書いたことがある。</source>
        <translation>I&apos;ve doodled my crush&apos;s name in my textbook.</translation>
    </message>
    <message>
        <source>人の恋の話を聞くのが大好きだ。</source>
        <translation>I love hearing about other people&apos;s love lives.</translation>
    </message>
    <message>
        <source>猫になりたいと思うことがある。</source>
        <translation>Sometimes I wish I were a cat.</translation>
    </message>
    <message>
        <source>寝る前には、お気に入りの音楽を聴く。</source>
        <translation>I listen to my favorite music before bed.</translation>
    </message>
    <message>
        <source>お風呂には、１時間は入っている。</source>
        <translation>I soak in the tub for at least an hour.</translation>
    </message>
    <message>
        <source>自分の部屋は、いつもきれいに片づいている。</source>
        <translation>My room is always neat and tidy.</translation>
    </message>
    <message>
        <source>押し入れを開けると、物が落ちてくる。</source>
        <translation>When I open the closet, things fall out.</translation>
    </message>
    <message>
        <source>家族の中で、実は自分がいちばん強い。</source>
        <translation>Secretly, I&apos;m the strongest one in my family.</translation>
    </message>
    <message>
        <source>父親のことを、ちょっとうっとうしいと思う。</source>
        <translation>I find my father a little bit annoying.</translation>
    </message>
    <message>
        <source>朝起きたら、まずテレビをつける。</source>
        <translation>The first thing I do each morning is turn on the TV.</translation>
    </message>
    <message>
        <source>おまじないは、けっこう信じるほうだ。</source>
        <translation>I put a lot of faith in good-luck charms.</translation>
    </message>
    <message>
        <source>幽霊を見たことがある。</source>
        <translation>I&apos;ve seen a ghost. For real.</translation>
    </message>
    <message>
        <source>誕生日プレゼントは、現金がいちばんうれしい。</source>
        <translation>The best birthday present is cold, hard cash.</translation>
    </message>
    <message>
        <source>少女漫画の主人公に憧れている。</source>
        <translation>I dream of being the heroine of a romance manga.</translation>
    </message>
    <message>
        <source>ドレスより、よろいのほうが似合うと思う。</source>
        <translation>I think armor would suit me better than a dress.</translation>
    </message>
    <message>
        <source>魔法が使えたら、まず宿題を片づけたい。</source>
        <translation>If I could use magic, I&apos;d do my homework with it first.</translation>
    </message>
    <message>
        <source>花より団子だ。</source>
        <translation>Cake beats flowers. Every time.</translation>
    </message>
    <message>
        <source>写真に撮られるときは、いつも同じポーズだ。</source>
        <translation>I strike the same pose in every photo.</translation>
    </message>
    <message>
        <source>鼻歌を歌いながら歩いていることがある。</source>
        <translation>I often catch myself humming as I walk.</translation>
    </message>
    <message>
        <source>声が大きいと、よく言われる。</source>
        <translation>People often tell me I&apos;m loud.</translation>
    </message>
    <message>
        <source>笑い出すと、なかなか止まらない。</source>
        <translation>Once I start laughing, I can&apos;t stop.</translation>
    </message>
    <message>
        <source>つい、余計なひと言を言ってしまう。</source>
        <translation>I always say the one thing I shouldn&apos;t.</translation>
    </message>
    <message>
        <source>いつか玉の輿に乗りたい。</source>
        <translation>Someday I&apos;m going to marry into money.</translation>
    </message>
    <message>
        <source>年下の男の子は、ちょっと苦手だ。</source>
        <translation>Younger boys are not really my thing.</translation>
    </message>
    <message>
        <source>おでこを出すのは恥ずかしい。</source>
        <translation>I&apos;m too shy to show my forehead.</translation>
    </message>
    <message>
        <source>足が大きいのが、ひそかな悩みだ。</source>
        <translation>I secretly worry that my feet are too big.</translation>
    </message>
    <message>
        <source>女の子らしくしなさいと、言われたことがある。</source>
        <translation>People keep telling me to act more ladylike.</translation>
    </message>
    <message>
        <source>女の子は、秘密があるほうが魅力的だ。</source>
        <translation>A girl with secrets is a girl with charm.</translation>
    </message>
    <message>
        <source>乙女心と秋の空は、変わりやすいと思う。</source>
        <translation>A girl&apos;s heart is as changeable as the autumn sky.</translation>
    </message>
    <message>
        <source>自分が何者なのか、よくわからない。</source>
        <translation>I&apos;m not quite sure what I am.</translation>
    </message>
    <message>
        <source>血の色が、人とちょっと違う気がする。</source>
        <translation>I suspect my blood is a different color from everyone else&apos;s.</translation>
    </message>
    <message>
        <source>人から、ミステリアスだと言われる。</source>
        <translation>People say I&apos;m mysterious.</translation>
    </message>
    <message>
        <source>自分のことを「吾輩」と呼んでいる。</source>
        <translation>I refer to myself as &quot;we,&quot; like royalty.</translation>
    </message>
    <message>
        <source>実は、宇宙から来た。</source>
        <translation>Actually, I came from outer space.</translation>
    </message>
    <message>
        <source>前世は、王様だったと思う。</source>
        <translation>I think I was a king in a past life.</translation>
    </message>
    <message>
        <source>前世は、スライムだったと思う。</source>
        <translation>I think I was a slime in a past life.</translation>
    </message>
    <message>
        <source>満月の夜になると、血が騒ぐ。</source>
        <translation>When the moon is full, my blood stirs.</translation>
    </message>
    <message>
        <source>いつか背中に羽がはえてくる気がする。</source>
        <translation>I have a feeling I&apos;ll sprout wings one day.</translation>
    </message>
    <message>
        <source>選択肢は、いつもいちばん下を選ぶ。</source>
        <translation>I always pick the bottom option.</translation>
    </message>
    <message>
        <source>隠しコマンドを探すのが好きだ。</source>
        <translation>I love hunting for hidden commands.</translation>
    </message>
    <message>
        <source>裏技を知ると、人に自慢したくなる。</source>
        <translation>When I learn a cheat code, I have to brag about it.</translation>
    </message>
    <message>
        <source>普通だと言われるのが、いちばん嫌だ。</source>
        <translation>Nothing annoys me more than being called normal.</translation>
    </message>
    <message>
        <source>血液型占いは信じない。</source>
        <translation>I don&apos;t believe in blood-type fortunes.</translation>
    </message>
    <message>
        <source>星占いだけは信じている。</source>
        <translation>Star signs, though, I believe in completely.</translation>
    </message>
    <message>
        <source>人の話を聞いていないと、よく言われる。</source>
        <translation>People often tell me I never listen.</translation>
    </message>
    <message>
        <source>ひとりでいるほうが落ち着く。</source>
        <translation>I feel most at ease when I&apos;m alone.</translation>
    </message>
    <message>
        <source>夜になると、急に元気が出てくる。</source>
        <translation>I suddenly come alive after dark.</translation>
    </message>
    <message>
        <source>朝日を浴びると、溶けそうになる。</source>
        <translation>Morning sunlight makes me feel like I&apos;m melting.</translation>
    </message>
    <message>
        <source>鏡に映らないことがある。</source>
        <translation>Sometimes I don&apos;t show up in mirrors.</translation>
    </message>
    <message>
        <source>猫と話ができる。</source>
        <translation>I can talk with cats.</translation>
    </message>
    <message>
        <source>植物に話しかけている。</source>
        <translation>I talk to my plants.</translation>
    </message>
    <message>
        <source>右手に、封印された力が宿っている。</source>
        <translation>A sealed power dwells in my right hand.</translation>
    </message>
    <message>
        <source>ときどき、もうひとりの自分が目を覚ます。</source>
        <translation>Sometimes my other self awakens.</translation>
    </message>
    <message>
        <source>左右どちらの手でも、箸が使える。</source>
        <translation>I can use chopsticks with either hand.</translation>
    </message>
    <message>
        <source>２つのことを、同時に考えられる。</source>
        <translation>I can think about two things at once.</translation>
    </message>
    <message>
        <source>迷ったら、とりあえず真ん中を選ぶ。</source>
        <translation>When in doubt, I pick the one in the middle.</translation>
    </message>
    <message>
        <source>「どちらでもいい」が口ぐせだ。</source>
        <translation>&quot;I&apos;m fine either way&quot; is my catchphrase.</translation>
    </message>
    <message>
        <source>優柔不断だと、よく言われる。</source>
        <translation>People often call me indecisive.</translation>
    </message>
    <message>
        <source>自分のあだ名が、いまだに決まらない。</source>
        <translation>I still don&apos;t have a nickname that sticks.</translation>
    </message>
    <message>
        <source>着ている服を、よく人に二度見される。</source>
        <translation>People often do a double take at my clothes.</translation>
    </message>
    <message>
        <source>ドラゴンとなら、友達になれると思う。</source>
        <translation>I think I could be friends with a dragon.</translation>
    </message>
    <message>
        <source>魔王の気持ちも、少しはわかる。</source>
        <translation>I sort of understand how the Demon Lord feels.</translation>
    </message>
    <message>
        <source>自分の影と目が合ったことがある。</source>
        <translation>I once made eye contact with my own shadow.</translation>
    </message>
    <message>
        <source>名前を３回まちがえられたことがある。</source>
        <translation>People have gotten my name wrong three times in a row.</translation>
    </message>
    <message>
        <source>知らない人に、よく道を聞かれる。</source>
        <translation>Strangers are always asking me for directions.</translation>
    </message>
    <message>
        <source>写真に写ると、なぜかぼやける。</source>
        <translation>In photos, I somehow always come out blurry.</translation>
    </message>
    <message>
        <source>体温は、いつも人より低い。</source>
        <translation>My body temperature is always lower than other people&apos;s.</translation>
    </message>
    <message>
        <source>いくら食べても、太らない体質だ。</source>
        <translation>No matter how much I eat, I never gain weight.</translation>
    </message>
    <message>
        <source>呼ばれてもいないのに、振り向いてしまう。</source>
        <translation>I turn around even when nobody called me.</translation>
    </message>
    <message>
        <source>その場の空気は、まったく読まない。</source>
        <translation>I never read the room. Never.</translation>
    </message>
    <message>
        <source>読めない漢字は、読み方を勝手に決める。</source>
        <translation>If I can&apos;t read a word, I just make up how it&apos;s said.</translation>
    </message>
    <message>
        <source>説明書を読まずに、まず全部のボタンを押す。</source>
        <translation>I skip the manual and press every button first.</translation>
    </message>
    <message>
        <source>宝くじが当たったら、お城を買う。</source>
        <translation>If I win the lottery, I&apos;m buying a castle.</translation>
    </message>
    <message>
        <source>「世界の半分をやろう」と言われたら、はいと答える。</source>
        <translation>If a villain offered me half the world, I&apos;d say YES.</translation>
    </message>
    <message>
        <source>自分だけの言葉を作ったことがある。</source>
        <translation>I once invented a language of my own.</translation>
    </message>
    <message>
        <source>ジャンケンで、まだ誰も知らない手を出したい。</source>
        <translation>In rock-paper-scissors, I want to throw a hand nobody knows.</translation>
    </message>
    <message>
        <source>天気予報より、自分の勘のほうが当たる。</source>
        <translation>My hunches beat the weather forecast.</translation>
    </message>
    <message>
        <source>エレベーターのボタンを、全部押したくなる。</source>
        <translation>I want to press every button in the elevator.</translation>
    </message>
    <message>
        <source>道を歩くときは、白い線の上だけを踏む。</source>
        <translation>Crossing the street, I only step on the white stripes.</translation>
    </message>
    <message>
        <source>階段は、一段飛ばしで上る。</source>
        <translation>I take the stairs two at a time.</translation>
    </message>
    <message>
        <source>トイレットペーパーは、３回巻いてからちぎる。</source>
        <translation>I wind the toilet paper around three times before I tear it.</translation>
    </message>
    <message>
        <source>道に落ちている物が、気になってしかたない。</source>
        <translation>I can&apos;t ignore things I find lying in the street.</translation>
    </message>
    <message>
        <source>自分は、まだ本気を出していないだけだ。</source>
        <translation>I just haven&apos;t gotten serious yet.</translation>
    </message>
    <message>
        <source>隠された第三の道があると、つい選びたくなる。</source>
        <translation>If there&apos;s a hidden third path, I can&apos;t help taking it.</translation>
    </message>
    <message>
        <source>このアンケートの意味を、深く考えすぎている。</source>
        <translation>I&apos;m overthinking what this questionnaire means.</translation>
    </message>
    <message>
        <source>ふだんは、仮の姿で暮らしている。</source>
        <translation>What you see is only my temporary form.</translation>
    </message>
    <message>
        <source>町の人には、ひとり残らず話しかける。</source>
        <translation>I talk to every single person in town. Every. Single. One.</translation>
    </message>
    <message>
        <source>ピーマンを食べると、ＨＰが減る。</source>
        <translation>Eating green peppers makes me lose HP.</translation>
    </message>
    <message>
        <source>ひのきの棒でも、魔王に勝てる気がする。</source>
        <translation>I could beat the Demon Lord with just a cypress stick.</translation>
    </message>
    <message>
        <source>トイレには、いつも友達と一緒に行く。</source>
        <translation>I never go to the bathroom without my friends.</translation>
    </message>
    <message>
        <source>辛いものを食べると、口から火をふける気がする。</source>
        <translation>Spicy food makes me feel like I could breathe fire.</translation>
    </message>
    <message>
        <source>トイレットペーパーが切れても、替えずに出てくる。</source>
        <translation>When the paper runs out, I leave it for the next person.</translation>
    </message>
</context>
<context>
    <name>Story</name>
    <message>
        <source>そんなこと言わずに、受けてくださいよぉ。</source>
        <translation>Oh, come on, don&apos;t be like that. Pleeease take it!</translation>
    </message>
    <message>
        <source>＊「おきなさい&#x3000;おきなさい&#x3000;ねぼすけさん。  </source>
        <translation>*: Wake up, wake up, sleepyhead.  </translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;わたしの&#x3000;かわいい&#x3000;%s や。  </source>
        <translation>   My dear little %s.  </translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;もう&#x3000;とっくに&#x3000;あさですよ。   </source>
        <translation>   The sun&apos;s been up for ages.   </translation>
    </message>
    <message>
        <source>＊「きょうは&#x3000;とても&#x3000;たいせつな&#x3000;ひ。   </source>
        <translation>*: Today is a very big day.   </translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;%s が&#x3000;はじめて&#x3000;おしろへ&#x3000;いく&#x3000;ひですね。   </source>
        <translation>   It&apos;s your first trip to the castle, %s!   </translation>
    </message>
    <message>
        <source>＊「この&#x3000;ひの&#x3000;ために&#x3000;かあさんは&#x3000;おまえを   </source>
        <translation>*: Mom raised you for this very day,   </translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;ゆうかんな&#x3000;おとこのこに&#x3000;そだてたのです。   </source>
        <translation>   to be a brave boy.   </translation>
    </message>
    <message>
        <source>＊「そうそう&#x3000;うっかり&#x3000;わすれるところでした。   </source>
        <translation>*: Oh! I almost forgot.   </translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;おまえに&#x3000;わたす&#x3000;ものが&#x3000;あるのです。   </source>
        <translation>   I&apos;ve got something for you.   </translation>
    </message>
    <message>
        <source>＊「はい&#x3000;たんじょうび&#x3000;プレゼントよ。   </source>
        <translation>*: Here you go. Happy birthday!   </translation>
    </message>
    <message>
        <source>それは&#x3000;トイレットペーパー&#x3000;１ねんぶん&#x3000;だった。   </source>
        <translation>It was toilet paper. A whole year of it.   </translation>
    </message>
    <message>
        <source>%s「なめとんのかーっ！！   </source>
        <translation>%s: Are you KIDDING me?!!   </translation>
    </message>
    <message>
        <source>ここに&#x3000;しんの&#x3000;ロールプレイングゲームが&#x3000;はじまる。。。   </source>
        <translation>And so begins the true role-playing game...   </translation>
    </message>
    <message>
        <source>＊「……あら？&#x3000;いったい&#x3000;どうしたことでしょう。   </source>
        <translation>*: ...Oh my. Whatever has happened here?   </translation>
    </message>
    <message>
        <source>＊「おまえ&#x3000;おとこのこでも&#x3000;おんなのこでも&#x3000;ないのね！   </source>
        <translation>*: You&apos;re not a boy OR a girl!   </translation>
    </message>
    <message>
        <source>どこで&#x3000;せんたくしを&#x3000;まちがえたのか……。   </source>
        <translation>Somewhere along the way, you made the wrong choice...   </translation>
    </message>
    <message>
        <source>あなたの&#x3000;むねに&#x3000;ふつふつと&#x3000;いかりが&#x3000;わいてきた。   </source>
        <translation>Rage began to bubble up inside you.   </translation>
    </message>
    <message>
        <source>ご協力ありがとうございました。</source>
        <translation>Thank you for your cooperation.</translation>
    </message>
    <message>
        <source>なお、このアンケートはゲームとは一切関係ありません。</source>
        <translation>Note: this questionnaire has nothing to do with the game.</translation>
    </message>
    <message>
        <source>それは、%sが１６歳の誕生日を迎えた   </source>
        <translation>It all began on the morning %s   </translation>
    </message>
    <message>
        <source>ある朝のことであった。   </source>
        <translation>woke up sixteen years old.   </translation>
    </message>
    <message>
        <source>＊「起きなさい、起きなさい。   </source>
        <translation>*: Wake up, wake up!   </translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;母さんのかわいい%sや。   </source>
        <translation>   Mom&apos;s little darling %s!   </translation>
    </message>
    <message>
        <source>＊「おはよう、%s。   </source>
        <translation>*: Good morning, %s.   </translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;もうとっくに朝ですよ。   </source>
        <translation>   It&apos;s been morning for ages, you know.   </translation>
    </message>
    <message>
        <source>＊「今日はとても大切な日。   </source>
        <translation>*: Today&apos;s a very important day.   </translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;%sが王様から、旅立ちのお許しを   </source>
        <translation>   It&apos;s the day %s gets the King&apos;s blessing   </translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;いただく日でしたね。   </source>
        <translation>   to go off on a journey, remember?   </translation>
    </message>
    <message>
        <source>＊「この日のために、母さんはおまえを   </source>
        <translation>*: Mom raised you for this very day,   </translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;どこに出しても恥ずかしくない   </source>
        <translation>   to be a brave boy she could proudly   </translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;勇敢な男の子に育てたのです。   </source>
        <translation>   show off anywhere!   </translation>
    </message>
    <message>
        <source>＊「さあ、母さんについていらっしゃい。   </source>
        <translation>*: Come along now. Follow Mom!   </translation>
    </message>
    <message>
        <source>＊「この道をまっすぐ行くと、   </source>
        <translation>*: Straight down this road   </translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;王様のおられるナガレール城ですよ。   </source>
        <translation>   lies Flushmore Castle, where the King lives.   </translation>
    </message>
    <message>
        <source>＊「王様には、ちゃんとごあいさつするのよ。   </source>
        <translation>*: Be sure to greet the King properly.   </translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;くれぐれも失礼のないようにね。   </source>
        <translation>   And mind your manners, whatever you do.   </translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;さあ、行ってらっしゃい。   </source>
        <translation>   Now, off you go.   </translation>
    </message>
    <message>
        <source>ナガレール城へ行きますか？   </source>
        <translation>Go to Flushmore Castle?   </translation>
    </message>
    <message>
        <source>＊「%s、どこへ行くの？   </source>
        <translation>*: %s, where are you going?   </translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;あんなに楽しみにしていたじゃないの。   </source>
        <translation>   You were so looking forward to this!   </translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;王様に会わなくてもいいの？   </source>
        <translation>   You&apos;re really okay with not seeing the King?   </translation>
    </message>
    <message>
        <source>＊「今日を逃したら、王様はもう二度と   </source>
        <translation>*: If you miss today, the King may   </translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;会ってくださらないかもしれないのよ。   </source>
        <translation>   never grant you an audience again.   </translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;よく考えなさい、%s。   </source>
        <translation>   Think it over, %s.   </translation>
    </message>
    <message>
        <source>＊「本当に、それでいいのね？   </source>
        <translation>*: Are you really sure about this?   </translation>
    </message>
    <message>
        <source>＊「……わかりました。   </source>
        <translation>*: ...Fine.   </translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;母さん、もう何も言いません。   </source>
        <translation>   Mom won&apos;t say another word.   </translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;言っても聞かない子ですものね。   </source>
        <translation>   You never listen anyway.   </translation>
    </message>
    <message>
        <source>＊「それじゃ、母さんは家に帰りますよ。   </source>
        <translation>*: Then Mom&apos;s going home.   </translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;でも、最後にもう一度だけ聞くわね。   </source>
        <translation>   But let me ask you one last time.   </translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;本当に王様に会わないのね？   </source>
        <translation>   Are you really going to skip seeing the King?   </translation>
    </message>
    <message>
        <source>＊「%sも、もう１６歳。   </source>
        <translation>*: You&apos;re sixteen now, %s.   </translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;自分のことは自分で決められる   </source>
        <translation>   Old enough to make up   </translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;年ごろですものね。   </source>
        <translation>   your own mind, after all.   </translation>
    </message>
    <message>
        <source>＊「%s、好きにしなさい。   </source>
        <translation>*: Do as you like, %s.   </translation>
    </message>
    <message>
        <source>＊「ありがとう。それを聞いて安心したわ。   </source>
        <translation>*: Thank you, sweetie. That&apos;s a load off my mind.   </translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;それじゃ、気をつけてね。   </source>
        <translation>   Be careful out there.   </translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;晩ごはんまでには帰るのよ。   </source>
        <translation>   And be home in time for dinner!   </translation>
    </message>
    <message>
        <source>＊「…………。   </source>
        <translation>*: ......   </translation>
    </message>
    <message>
        <source>＊「……それじゃ、母さんは帰りますからね。   </source>
        <translation>*: ...Well, Mom&apos;s going home, then.   </translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;気をつけるのよ。   </source>
        <translation>   You be careful.   </translation>
    </message>
    <message>
        <source>＊「そうよね、当たり前よね。   </source>
        <translation>*: I knew it. Of course you&apos;re going.   </translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;それじゃ、王様にしっかり   </source>
        <translation>   Now go and greet the King   </translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;ごあいさつしてくるのよ。   </source>
        <translation>   properly, like a good child.   </translation>
    </message>
    <message>
        <source>しぶしぶ城に入った%sは、   </source>
        <translation>Grudgingly, %s entered the castle   </translation>
    </message>
    <message>
        <source>ようやく王様の前に進み出た。   </source>
        <translation>and at long last stood before the King.   </translation>
    </message>
    <message>
        <source>空はすでに、真っ赤に染まっていた。   </source>
        <translation>The sky had already turned crimson.   </translation>
    </message>
    <message>
        <source>王「遅い！&#x3000;遅すぎるぞ！   </source>
        <translation>King: Late! Thou art far too late!   </translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;朝からずっと待っておったのじゃ。   </source>
        <translation>      I have been waiting since daybreak!   </translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;わしはもう、待ちくたびれたわい。   </source>
        <translation>      My royal patience is worn quite thin.   </translation>
    </message>
    <message>
        <source>王「……ん？&#x3000;そなたの顔、見覚えがあるぞ。   </source>
        <translation>King: ...Hm? I know that face.   </translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;そうか、そなたはあの日の子か。   </source>
        <translation>      Why, thou art the child of that day!   </translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;大きくなったのう。   </source>
        <translation>      How thou hast grown.   </translation>
    </message>
    <message>
        <source>王「そなたとは一度だけ会っておる。   </source>
        <translation>King: We have met but once before,   </translation>
    </message>
    <message>
        <source>王「オシリウスは我が国の誇りであった。   </source>
        <translation>King: Buttocles was the pride of our realm.   </translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;強く、優しく、そして   </source>
        <translation>      Strong, kind, and   </translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;ちょっぴりおっちょこちょいな男であった。   </source>
        <translation>      just a tiny bit clumsy.   </translation>
    </message>
    <message>
        <source>王「あの男さえおれば、この国も   </source>
        <translation>King: Were he but still with us,   </translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;安泰であったものを……。   </source>
        <translation>      this realm would know no fear...   </translation>
    </message>
    <message>
        <source>王「まったく、惜しい男を   </source>
        <translation>King: Alas, so fine a man,   </translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;早くに亡くしたものじゃ。   </source>
        <translation>      and taken from us so soon.   </translation>
    </message>
    <message>
        <source>%sは城に入り、   </source>
        <translation>%s entered the castle   </translation>
    </message>
    <message>
        <source>王様の前に進み出た。   </source>
        <translation>and stepped before the King.   </translation>
    </message>
    <message>
        <source>王「よくぞ参った。   </source>
        <translation>King: Ah, welcome, welcome!   </translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;勇敢なる父オシリウスの息子、   </source>
        <translation>      Son of the valiant Buttocles,   </translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;%sよ！   </source>
        <translation>      %s!   </translation>
    </message>
    <message>
        <source>王「話はすでに、そなたの母から聞いておろう。   </source>
        <translation>King: Thy mother hath surely told thee all.   </translation>
    </message>
    <message>
        <source>王「そなたの父オシリウスは、   </source>
        <translation>King: Thy father Buttocles   </translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;戦いのさなか火山に落ち、   </source>
        <translation>      fell into a volcano in battle   </translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;帰らぬ人となってしまった。   </source>
        <translation>      and never came home.   </translation>
    </message>
    <message>
        <source>王「その父の跡を継ぎたいという   </source>
        <translation>King: Thy wish to walk in thy father&apos;s   </translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;そなたの願い、しかと聞き届けたぞ。   </source>
        <translation>      footsteps is heard, and granted!   </translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;……なんと、申しておらぬ？&#x3000;まあよい。   </source>
        <translation>      ...Hm? Thou saidst no such thing? No matter.   </translation>
    </message>
    <message>
        <source>王「そなたならば、きっと   </source>
        <translation>King: Thou, I am certain,   </translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;この世界を平和へと   </source>
        <translation>      shalt lead this world   </translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;導いてくれることじゃろう。   </source>
        <translation>      unto peace at last.   </translation>
    </message>
    <message>
        <source>王「敵は、魔王ツマール。   </source>
        <translation>King: Our foe is the Demon Lord Cloggoth.   </translation>
    </message>
    <message>
        <source>王「その名を知る者は、まだ   </source>
        <translation>King: Few in the land yet know   </translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;ほとんどおらぬ。わしも   </source>
        <translation>      his name. Indeed, I myself   </translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;ついさっき知ったばかりじゃ。   </source>
        <translation>      learned it but a moment ago.   </translation>
    </message>
    <message>
        <source>王「このままでは、世界は   </source>
        <translation>King: If naught be done, the world   </translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;魔王の手に落ちてしまうであろう。   </source>
        <translation>      shall fall into the Demon Lord&apos;s hands.   </translation>
    </message>
    <message>
        <source>王「それだけは、何としても   </source>
        <translation>King: This must be stopped,   </translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;食い止めねばならぬ！   </source>
        <translation>      whatever the cost!   </translation>
    </message>
    <message>
        <source>王「%sよ！   </source>
        <translation>King: %s!   </translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;魔王ツマールを倒してまいれ！   </source>
        <translation>      Go forth and slay the Demon Lord Cloggoth!   </translation>
    </message>
    <message>
        <source>王「とはいえ、ひとりで旅をしては   </source>
        <translation>King: Yet shouldst thou journey alone,   </translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;そなたも父と同じように   </source>
        <translation>      thou too, like thy father,   </translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;火山に落ちるやもしれぬ。   </source>
        <translation>      mayst fall into a volcano.   </translation>
    </message>
    <message>
        <source>王「町の酒場で仲間を見つけ、   </source>
        <translation>King: Find companions at the town tavern   </translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;しっかりと装備を整えてやるがよい。   </source>
        <translation>      and see that they are well equipped.   </translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;軍資金は、ちゃんと用意してあるぞ。   </source>
        <translation>      Fear not, I have a war chest ready for thee.   </translation>
    </message>
    <message>
        <source>%sは、王様から５０Ｇと   </source>
        <translation>%s received 50 G from the King   </translation>
    </message>
    <message>
        <source>トイレットペーパー１年分を受け取った！   </source>
        <translation>and a year&apos;s supply of toilet paper!   </translation>
    </message>
    <message>
        <source>%s「トイレット……ペーパー……？   </source>
        <translation>%s: Toilet... paper...?   </translation>
    </message>
    <message>
        <source>王「また会う日まで、さらばじゃ！   </source>
        <translation>King: Until we meet again, fare thee well,   </translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;勇者%sよ！   </source>
        <translation>      O brave hero %s!   </translation>
    </message>
    <message>
        <source>%s「…………。   </source>
        <translation>%s: ......   </translation>
    </message>
    <message>
        <source>怒りに燃えたあなたは、トイレットペーパーを   </source>
        <translation>Burning with rage, you hung a roll in the bathroom   </translation>
    </message>
    <message>
        <source>今ここに、真のロールプレイングゲームが始まる。。。   </source>
        <translation>And now, the true role-playing game begins...   </translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;勇敢なる父オシリウスの息子……   </source>
        <translation>      Son of the valiant Buttocles...   </translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;む？&#x3000;娘であったか！&#x3000;これは失礼。   </source>
        <translation>      Hm? A daughter! I beg thy pardon.   </translation>
    </message>
    <message>
        <source>王「男にも負けぬその度胸、   </source>
        <translation>King: Such courage, a match for any man!   </translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;%sよ、そなたはまさしく   </source>
        <translation>      %s, thou art truly   </translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;オシリウスの娘じゃ！   </source>
        <translation>      the daughter of Buttocles!   </translation>
    </message>
    <message>
        <source>今ここに、真のロールプレイングゲームが始まる…   </source>
        <translation>And now, the true role-playing game begins...   </translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;男だとか女だとか、小さなことには   </source>
        <translation>   to be brave, and not to sweat   </translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;こだわらない勇敢な子に育てたのです。   </source>
        <translation>   small stuff like boy or girl.   </translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;男の子か女の子か、ボタンひとつ選べない子ですものね。   </source>
        <translation>   You couldn&apos;t even press BOY or GIRL.   </translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;ともかくオシリウスの子、%sよ！   </source>
        <translation>      Well, child of Buttocles, at any rate: %s!   </translation>
    </message>
    <message>
        <source>なお、あなたはこのアンケートの選び方により、特殊コースに</source>
        <translation>Note: owing to the way you answered, you will now</translation>
    </message>
    <message>
        <source>進んでいただきます。</source>
        <translation>proceed to the Special Course.</translation>
    </message>
    <message>
        <source>（中略）   </source>
        <translation>(Skipping ahead...)   </translation>
    </message>
    <message>
        <source>細かい話は省略するが、   </source>
        <translation>To make a long story short,   </translation>
    </message>
    <message>
        <source>不幸にも%sは旅に出ることになった。   </source>
        <translation>by sheer bad luck, %s had to set out on a quest.   </translation>
    </message>
    <message>
        <source>それも、魔王ツマールを倒すという   </source>
        <translation>A quest to slay the Demon Lord Cloggoth:   </translation>
    </message>
    <message>
        <source>%sがこんな目にあうとは、   </source>
        <translation>That such a fate would befall %s,   </translation>
    </message>
    <message>
        <source>いったい誰が予想できたであろうか。   </source>
        <translation>who could ever have foreseen?   </translation>
    </message>
    <message>
        <source>いや、誰にもできなかった。   </source>
        <translation>No one. No one at all.   </translation>
    </message>
    <message>
        <source>まずはＲＰＧの基本、聞き込みである。   </source>
        <translation>First came the basics of any RPG: asking around.   </translation>
    </message>
    <message>
        <source>手始めに、近くの民家を訪ねてみよう。   </source>
        <translation>The hero began by calling at a nearby house.   </translation>
    </message>
    <message>
        <source>%s「ごめんくださーい……。   </source>
        <translation>%s: Hellooo... Anybody home...?   </translation>
    </message>
    <message>
        <source>しーん……   </source>
        <translation>Silence...   </translation>
    </message>
    <message>
        <source>誰もいないようだ。</source>
        <translation>Nobody seemed to be home.</translation>
    </message>
    <message>
        <source>部屋の隅に、立派なタンスがある。   </source>
        <translation>In the corner stood a fine chest of drawers.   </translation>
    </message>
    <message>
        <source>きっと薬草が入っているに違いない。   </source>
        <translation>Surely it was full of medicinal herbs.   </translation>
    </message>
    <message>
        <source>タンスを調べますか？   </source>
        <translation>Search the drawers?   </translation>
    </message>
    <message>
        <source>＊「誰だっ！？</source>
        <translation>*: Hey! Who&apos;s that?!</translation>
    </message>
    <message>
        <source>＊「人の家に勝手に上がり込んで、泥棒か！   </source>
        <translation>*: Barging into my house! A burglar!   </translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;役人に突き出してやる！   </source>
        <translation>   I&apos;m handing you over to the guards!   </translation>
    </message>
    <message>
        <source>%s「なんで俺が捕まらなきゃならないんだ！   </source>
        <translation>%s: Why am *I* the one getting arrested?!   </translation>
    </message>
    <message>
        <source>勇者は、そそくさとその家を後にした。   </source>
        <translation>The hero slunk out of the house in a hurry.   </translation>
    </message>
    <message>
        <source>歩き回って、すっかり疲れてしまった。   </source>
        <translation>All that walking had worn the hero out.   </translation>
    </message>
    <message>
        <source>今夜は宿屋に泊まることにしよう。   </source>
        <translation>Time to spend the night at the inn.   </translation>
    </message>
    <message>
        <source>宿屋に入りますか？   </source>
        <translation>Enter the inn?   </translation>
    </message>
    <message>
        <source>宿屋「旅人の宿へようこそ。   </source>
        <translation>Innkeeper: Welcome to the Traveler&apos;s Rest.   </translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;&#x3000;一泊１０，０００ゴールドで   </source>
        <translation>           That will be 10,000 gold   </translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;&#x3000;ございます。   </source>
        <translation>           per night, sir.   </translation>
    </message>
    <message>
        <source>%s「ラスボス前の町の値段だろ！&#x3000;ここは最初の町だ！   </source>
        <translation>%s: Last-town prices?! This is the FIRST town!   </translation>
    </message>
    <message>
        <source>宿屋「いやあ、なにぶん不景気なもので……。   </source>
        <translation>Innkeeper: Ah, well, times are hard, you see...   </translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;&#x3000;魔王のせいで客足がさっぱりでして。   </source>
        <translation>           The Demon Lord is bad for business.   </translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;&#x3000;ご理解くださいませ。   </source>
        <translation>           We beg your understanding.   </translation>
    </message>
    <message>
        <source>しかたなく、%sは町の外で野宿することにした。   </source>
        <translation>With no other choice, %s camped outside town.   </translation>
    </message>
    <message>
        <source>すると……。   </source>
        <translation>Just then...   </translation>
    </message>
    <message>
        <source>目の前に、恐ろしい敵が立ちはだかった！   </source>
        <translation>A fearsome enemy blocked the hero&apos;s path!   </translation>
    </message>
    <message>
        <source>魔王ツマールが最初から送り込んでいた、   </source>
        <translation>Sent here from the very start by the Demon Lord Cloggoth,   </translation>
    </message>
    <message>
        <source>この世界で最強のモンスターである。   </source>
        <translation>it was the mightiest monster in all the world.   </translation>
    </message>
    <message>
        <source>戦いますか？   </source>
        <translation>Fight?   </translation>
    </message>
    <message>
        <source>究極生命体が現れた！   </source>
        <translation>An ULTIMATE LIFEFORM appears!   </translation>
    </message>
    <message>
        <source>敵の先制攻撃！   </source>
        <translation>The enemy strikes first!   </translation>
    </message>
    <message>
        <source>%sは倒された。   </source>
        <translation>%s is defeated.   </translation>
    </message>
    <message>
        <source>%s「こんなクソゲー、やってられるかーっ！！   </source>
        <translation>%s: I&apos;m not playing this crappy game!!   </translation>
    </message>
    <message>
        <source>うまく逃げきれた！   </source>
        <translation>The hero escapes safely!   </translation>
    </message>
    <message>
        <source>こうなったら、隣の国へ逃げるしかない。   </source>
        <translation>There was no choice left but to flee the country.   </translation>
    </message>
    <message>
        <source>…………。   </source>
        <translation>......   </translation>
    </message>
    <message>
        <source>ようやく国境にたどり着いた。   </source>
        <translation>At last, the hero reached the border.   </translation>
    </message>
    <message>
        <source>そして……。   </source>
        <translation>And then...   </translation>
    </message>
    <message>
        <source>＊「待てっ！&#x3000;そこの者！   </source>
        <translation>*: Halt! You there!   </translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;パスポートを持っていないな！   </source>
        <translation>   You have no passport!   </translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;密入国とは、いい度胸だ！   </source>
        <translation>   Sneaking across the border? You&apos;ve got nerve!   </translation>
    </message>
    <message>
        <source>＊「貴様を逮捕する！   </source>
        <translation>*: You&apos;re under arrest!   </translation>
    </message>
    <message>
        <source>それは %s が １６さいになる&#x3000;たんじょうびのこと&#x3000;であった。   </source>
        <translation>It was the day %s turned sixteen.   </translation>
    </message>
    <message>
        <source>＊「おはよう&#x3000;%s。   </source>
        <translation>*: Good morning, %s!   </translation>
    </message>
    <message>
        <source>いかりくるった&#x3000;あなたは&#x3000;トイレットペーパーを&#x3000;トイレに   </source>
        <translation>Mad with rage, you hung a roll in the bathroom   </translation>
    </message>
    <message>
        <source>セットし&#x3000;はてしなく&#x3000;ひっぱりつづけると&#x3000;きめた。   </source>
        <translation>and swore to pull it, and pull it, and never stop.   </translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;ただし、無茶だけはしないと約束してくれる？   </source>
        <translation>   Just promise me you won&apos;t do anything crazy?   </translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;そなたの父、勇者オシリウスが戦いのさなか   </source>
        <translation>      the day word came that thy father, the hero   </translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;火山に落ちたとの報せが届いた、あの日じゃ。   </source>
        <translation>      Buttocles, had fallen into a volcano in battle.   </translation>
    </message>
    <message>
        <source>トイレにセットし、果てしなく引っ張り続けると決めた。   </source>
        <translation>and vowed to pull it until the end of time.   </translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;そこらの男の子よりずっと勇ましい   </source>
        <translation>   to be a tomboy braver than   </translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;おてんば娘に育てたのです。   </source>
        <translation>   any boy for miles around!   </translation>
    </message>
    <message>
        <source>王「よくぞ参った。勇敢なる父オシリウスの……   </source>
        <translation>King: Welcome! Heir of the valiant Buttocles...   </translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;む、火山に落ちた男を勇敢と呼んでよいものか。   </source>
        <translation>      Hm. Is a man who fell in a volcano &quot;valiant&quot;?   </translation>
    </message>
    <message>
        <source>限りなく不可能に近い使命を背負って。   </source>
        <translation>a mission as close to impossible as missions get.   </translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>長さ(m)</source>
        <translation>Meters</translation>
    </message>
    <message>
        <source>残り時間(秒)</source>
        <translation>Time Left (s)</translation>
    </message>
    <message>
        <source>ホーリーアップ!</source>
        <translation>HOLY UP!</translation>
    </message>
    <message>
        <source>TORVA.DOC は読みましたか?

TORVA は、それを読んでから実行することをお勧めします。
</source>
        <translation>Have you read TORVA_EN.DOC?

TORVA recommends that you read it before you play.
</translation>
    </message>
    <message>
        <source>レジストリの読み込みに失敗しました。
一度、このまま終了してください。</source>
        <translation>The high scores could not be read.
Please quit the game for now.</translation>
    </message>
    <message>
        <source>TORVA 実行時エラー</source>
        <translation>TORVA Runtime Error</translation>
    </message>
    <message>
        <source>やる気あんのかぁ</source>
        <translation>Are you even trying?</translation>
    </message>
    <message>
        <source>なめてんのかぁ!!</source>
        <translation>You kidding me?!</translation>
    </message>
    <message>
        <source>この記録は抹消されます。</source>
        <translation>This result will not be kept.</translation>
    </message>
    <message>
        <source>この記録は、詳しくは %1mm です。</source>
        <translation>To be exact, you pulled %1 mm.</translation>
    </message>
    <message>
        <source>詳しい記録</source>
        <translation>Exact Length</translation>
    </message>
    <message>
        <source>1位にランキング！</source>
        <translation>You ranked #1!</translation>
    </message>
    <message>
        <source>SFCモードが出現しました。</source>
        <translation>Enhanced SFC mode is now available!</translation>
    </message>
    <message>
        <source>%1位にランキング！</source>
        <translation>You ranked #%1!</translation>
    </message>
    <message>
        <source>白いトイレットペーパーの上でマウスのボタンを押しっぱなしにしながら、マウスを画面下にスライドさせることで、トイレットペーパーを引っ張ることができます。
スライドさせながらボタンを押すのをやめると、そのまま一定時間動き続けます。
また、白い部分からマウスが離れても、同じ状況になります。</source>
        <translation>Hold a mouse button down on the white toilet paper and slide the mouse down the screen to pull the paper.
Let go of the button while sliding, and the paper keeps rolling for a while.
The same happens when the mouse leaves the white part.</translation>
    </message>
    <message>
        <source>ルール説明</source>
        <translation>How to Play</translation>
    </message>
    <message>
        <source>記録の表示</source>
        <translation>Your Result</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>ストーリーが初期のものと大きく変わってしまったことを</source>
        <translation>We apologize that the story has changed</translation>
    </message>
    <message>
        <source>お詫び申し上げます。</source>
        <translation>so much from the first version.</translation>
    </message>
    <message>
        <source>[Alt]+[F4]でとばすことができます。</source>
        <translation>Press [Alt]+[F4] to skip.</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>あなたの名前を入力してください。</source>
        <translation>What is your name?</translation>
    </message>
    <message>
        <source>自分の名前を入れてください。</source>
        <translation>Please enter YOUR name.</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>ハイスコア</source>
        <translation>High Scores</translation>
    </message>
    <message>
        <source>冒険の書を消す(&amp;D)</source>
        <translation>&amp;Reset High Scores</translation>
    </message>
    <message>
        <source>1～3位の記録を 0 に戻します。
よろしいですか？</source>
        <translation>All three high scores will be reset to 0.
Are you sure?</translation>
    </message>
    <message>
        <source>冒険の書を消す</source>
        <translation>Reset High Scores</translation>
    </message>
</context>
<context>
    <name>TForm5</name>
    <message>
        <source>おとこ</source>
        <translation>BOY</translation>
    </message>
    <message>
        <source>おんな</source>
        <translation>GIRL</translation>
    </message>
</context>
<context>
    <name>TForm6</name>
    <message>
        <source>はい</source>
        <translation>YES</translation>
    </message>
    <message>
        <source>いいえ</source>
        <translation>NO</translation>
    </message>
</context>
</TS>
