#!/usr/bin/env python3
"""Writes the home's talk bubble (assets/scenes/home/talk.xml) with the lines the player says, by house."""
import html
import pathlib
general = ["今天也是努力活着的一天。", "钱包比脸还干净。", "房租，是我和房东唯一的羁绊。", "泡面加个蛋，就是过年。",
           "听说努力会有回报，回报在哪？", "月底了，手机里只剩余额提醒。", "要不要去打工呢……先躺五分钟。",
           "这个月的房租，应该……能凑够吧？", "学习使我快乐，个鬼。", "妈妈说外面的世界很精彩，没说这么贵。",
           "我的人生目标：毕业，然后活着。", "点一下家具，好像能恢复精神。"]
rooms = {
 1: ["墙角的霉斑又大了一圈。", "一楼的好处：地震时跑得快。", "楼上在炒辣椒，我在流眼泪。", "这床垫，躺上去能听见弹簧在唱歌。",
     "窗外是邻居家的墙，风景一流。", "下雨天，屋里比外面还潮。", "蟑螂兄，房租我们平摊吧？", "城中村的夜，充满了麻将声。",
     "那根电线一直冒火花，应该……没事吧？", "厕所是蹲的，锻炼腿部力量。", "灯泡一闪一闪，像在给我加油。", "今天的早餐：一杯自来水。",
     "房东说这叫复古风。", "被子晒了三天，还是潮的。", "老鼠在天花板上开派对，没请我。", "三天没吃饭了，空气应该也有热量吧。"],
 2: ["二楼！离天空又近了一层。", "偶尔有阳光照进来，我拍照留念了。", "楼下的垃圾堆又长高了。", "邻居的收音机二十四小时放老歌。",
     "窗户关不严，风是免费的空调。", "楼梯那块木板又松了，明天再说。", "终于有张像样的床了。", "晚上楼道没灯，全靠手机手电筒。",
     "今天在楼下捡到一枚硬币，好运开始了。", "楼顶的水箱，好像在滴水。", "隔壁的狗盯着我看了一整天。"],
 3: ["合租的好处是，吵架声当背景音乐。", "浴室地上的肥皂，谁扔的？", "隔壁小孩又在走廊踢球。", "合租室友的泡面，我就尝一口。"],
 4: ["新房子的味道，闻着就很贵。", "终于有自己的桌子了。", "室友养的猫在我门口睡着了。", "楼下便利店的店员认识我了。",
     "这里的热水是真的热。", "刷墙的师傅留了把梯子在阳台。", "新装修的味道好浓，开窗是什么？", "今天室友请吃西瓜，人间值得。",
     "洗衣机排队排到了下周。", "厨房的燃气灶终于不用打三次火了。", "熬夜第三天，眼前的字在跳舞。"],
 5: ["市中心！出门就是地铁站。", "邻居都是白领，我是白穷。", "楼下咖啡一杯顶我三顿饭。", "今天在电梯里被夸衣服好看。",
     "合租的小白领说年终奖发了，我发了呆。", "电梯又在响，坐还是不坐？", "阳台能看到写字楼的灯，好亮。",
     "房租涨了一点，心跳也涨了一点。", "楼下白领在阳台晒被子，有点晃。"],
 6: ["郊区空气好，就是外卖送不到。", "郊区晚上好黑，刚才那是什么影子？", "院子里的蘑菇长得好漂亮，能吃吗？", "房间大得能翻跟头。"],
 7: ["打雷了，我正好在阳台收衣服。", "六楼光线好，适合晒太阳和晒钱包。", "楼下的小朋友在放风筝。", "六楼的风好大，晾衣杆伸出去一点就够着了。",
     "天气预报说今晚有雷阵雨。"],
 8: ["一个人住，终于不用排队上厕所了。", "想养只宠物，先养条蛇试试？", "一个人住，吃饭噎着也没人知道。", "单身公寓，单身得很彻底。",
     "今天跟自己聊了半小时天。", "浴缸放满水就睡一会儿，就一会儿。"],
 9: ["管家说电梯在维修，那我爬消防梯吧。", "楼栋管家跟我打招呼了，我鞠了个躬。", "这才是公寓啊，以前的真是白住了。"],
 10: ["豪华公寓二楼，豪华了一半。", "听说二十楼起床就能看到云。", "大理石地板，袜子都不好意思穿破的。", "阳台上能种花了。"],
 11: ["云在脚边，钱包在天上。", "二十楼往下看，人像蚂蚁，我也像。", "伸手可摘星辰，先摘个外卖。", "电梯坐一次，够我想完人生。"],
 12: ["小区里遛狗的都是老板。", "人脉资源就在楼下，我去打个招呼。", "保安大叔比我还懂股票。", "书房终于有了，书还没有。"],
 13: ["顶楼的风景，配得上我的房租。", "今天的晚霞，是免费的。", "顶楼开派对，邻居就是星星。", "住这么高，快递小哥辛苦了。"],
 14: ["独栋别墅，想起了奶奶家的大院子。", "草坪该修了，我来当一次园丁。", "家里太大，找手机要走十分钟。", "后院的秋千是我的了。"],
 15: ["宫殿！我真的住进宫殿了。", "将军以前也睡这张床吗？", "走廊太长，早上跑步就在家里。", "吊灯上的水晶数到第三百颗睡着了。"],
 16: ["城堡里有吸血鬼？骗小孩的吧。", "石墙很厚，手机没信号。", "晚上的走廊，脚步声有回音。", "地窖里的酒，比我还老。"],
 17: ["这天这地，这岛屿，都是我的！", "早上被海浪叫醒，不是被房东。", "泳池里泡着，想想当年的城中村。", "椰子掉下来了，今天的早餐有了。"],
}
mins = {1: 16, 2: 11, 3: 4, 4: 11, 5: 9, 6: 3, 7: 4, 8: 6, 9: 1}
for h, n in mins.items():
    assert len(rooms[h]) >= n, (h, len(rooms[h]))
for h in range(1, 18):
    assert "|" not in "".join(rooms[h])
def lst(x): return html.escape("|".join(x), quote=True)
attrs = [f'RandomTalk="{lst(general)}"'] + [f'Room{h}_Text="{lst(rooms[h])}"' for h in range(1, 18)]
heads_m = "|".join(f"home/portrait/man/hair/{n}" for n in range(42))
heads_w = "|".join(f"home/portrait/woman/hair/{n}" for n in range(42))
out_m = "|".join(f"home/portrait/man/outfit/{n}" for n in range(50))
out_w = "|".join(f"home/portrait/woman/outfit/{n}" for n in range(50))
text = f'''<objects>
  <!-- The talk bubble under the room: a tap types out what the player is thinking, the portrait beside it
       wears the player's hair and outfit, and now and then a prompt asks for a rating. -->
  <object name="window_talk" anchor="bottom-stretch" pivot="0.5,0" pos="0,326" size="-60,100" style="panel">
    <Button onclick="TalkingText::TalkDirection"/>
    <TalkingText Talkbox="window_talk/text" Arrow="window_talk/arrow" NickName="window_talk/name" PopUp="TalkPopUp"
                 Google_T="TalkPopUp/window/text" GoogleBtn="TalkPopUp/window/rate" Facebookbtn="TalkPopUp/window/like"
                 {(chr(10) + "                 ").join(attrs)}/>
    <object name="portrait" anchor="left" pos="62,4" size="96,96">
      <Talking Head_Sex="window_talk/portrait/head_m|window_talk/portrait/head_w"
               Clothes_Sex="window_talk/portrait/clothes_m|window_talk/portrait/clothes_w"/>
      <Talk_m Head_m="{heads_m}"
              man_Clothes="{out_m}"
              Clothes_m="{heads_w}"
              woman_Clothes="{out_w}"
              hairObj_m="window_talk/portrait/head_m" clotheObj_m="window_talk/portrait/clothes_m"
              hairObj_w="window_talk/portrait/head_w" clotheObj_w="window_talk/portrait/clothes_w"/>
      <object name="clothes_m" fill="true"><Image sprite="home/portrait/man/outfit/0" raycast="false"/></object>
      <object name="head_m" fill="true"><Image sprite="home/portrait/man/hair/0" raycast="false"/></object>
      <object name="clothes_w" fill="true" active="false"><Image sprite="home/portrait/woman/outfit/0" raycast="false"/></object>
      <object name="head_w" fill="true" active="false"><Image sprite="home/portrait/woman/hair/0" raycast="false"/></object>
    </object>
    <object name="name" anchor="top-left" pivot="0,0" pos="120,-6" size="260,40" active="false"><Label style="small" size="26" align="left" wrap="false"/></object>
    <object name="text" inset="124,10,70,10"><Label style="body" align="left" wrap="false" overflow="shrink" min="26"/></object>
    <object name="arrow" anchor="right" pos="-40,-14" size="36,36"><Image sprite="emoji/🔽" raycast="false"/><Animator controller="bob"/></object>
  </object>

  <!-- The prompt: first a rating, once rated a like for a reward. Its texts come from the bubble. -->
  <object name="TalkPopUp" fill="true" active="false">
    <Image sprite="ui/cover" color="#2b1f1999"/>
    <object name="window" size="860,640" style="dialog">
      <Animator controller="pop"/>
      <object name="ribbon"><object name="title"><Label text="喜欢这个游戏吗？"/></object></object>
      <object name="text" anchor="stretch" inset="70,240,70,200"><Label style="body" rich="false"/></object>
      <object name="rate" style="button_main" anchor="bottom" pos="0,80" size="400,110" text="去评价 ⭐" onclick="TalkingText::GoGoogle"/>
      <object name="like" style="button_main" anchor="bottom" pos="0,80" size="400,110" text="去点赞 👍" onclick="TalkingText::GoFacebook" active="false"/>
      <object name="close" style="button_close" anchor="top-right" pos="-40,-40" size="100,100" onclick="TalkingText::PopUpClose"/>
    </object>
  </object>
</objects>
'''
open(pathlib.Path(__file__).resolve().parent.parent / 'assets/scenes/home/talk.xml', 'w').write(text)
